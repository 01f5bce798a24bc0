/*
 * Loads the package manifest from the local package folder and answers dependency queries from it,
 * reading it on demand if it is not held.
 */
#include "framework/resources/AssetBundleDependent.h"

#include "engine/io/Package.h"
#include "framework/Log.h"
#include "framework/resources/ResourcePathConfig.h"

namespace hexleap
{

void AssetBundleDependent::Init()
{
    const auto package =
        Package::Open(ResourcePathConfig::GetLocalAssetBunlePath() / ResourcePathConfig::ABRESOURCE_PATH);
    manifest = package ? package->Load<PackageManifest>(ASSETBUNDLEMANIFEST) : nullptr;
    if (!manifest)
        Log::Error("There is no package manifest, so no package can be opened");
}

std::optional<std::vector<std::string>> AssetBundleDependent::GetDependent(const std::string& bundleName)
{
    // After a failed Init or an UnInit, each query tries the load again.
    if (!manifest)
        Init();
    return manifest ? manifest->AllDependencies(bundleName) : std::nullopt;
}

} // namespace hexleap
