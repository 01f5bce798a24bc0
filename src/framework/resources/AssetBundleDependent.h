#pragma once

#include "engine/io/PackageManifest.h"
#include "framework/Prelude.h"

namespace hexleap
{

// Holds the manifest, which says what each package depends on.
class AssetBundleDependent
{
public:
    static constexpr const char* ASSETBUNDLEMANIFEST = "AssetBundleManifest";

    void Init();
    void UnInit() { manifest = nullptr; }
    // Nothing, and logged, when the manifest is missing or cyclic.
    std::optional<std::vector<std::string>> GetDependent(const std::string& bundleName);

private:
    AssetPtr<PackageManifest> manifest;
};

} // namespace hexleap
