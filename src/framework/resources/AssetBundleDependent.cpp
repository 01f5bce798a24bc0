#include "framework/resources/AssetBundleDependent.h"

#include "engine/io/Files.h"
#include "engine/io/Package.h"
#include "framework/Log.h"
#include "framework/resources/ResourcePathConfig.h"

#include <algorithm>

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
    if (!manifest)
        Init();
    auto dependencies = manifest ? manifest->AllDependencies(bundleName) : std::nullopt;
    if (dependencies && !std::ranges::all_of(*dependencies, Files::IsSafeRelativePath))
    {
        Log::Error("The manifest makes {0} depend on a file outside the package folder", bundleName);
        return std::nullopt;
    }
    return dependencies;
}

} // namespace hexleap
