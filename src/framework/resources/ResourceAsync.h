#pragma once

#include "framework/resources/AssetBundleHandle.h"
#include "framework/resources/ResourceManager.h"

namespace hexleap
{

// The handle of an asset that is loaded from its package over some frames. It is kept for the whole run.
class ResourceAsync final : public Async
{
public:
    // Counts a use and, the first time, begins the load. `entry` is null for a path that is not listed.
    void LoadAsync(const std::string& path, const ResourcePath* entry, PackageLoader load);
    void OnNew() override;

private:
    Routine _LoadAssetFromBundleAsync(ResourcePath entry, PackageLoader load);

    AssetBundleHandle* assetBundleAsync = nullptr;
};

} // namespace hexleap
