/*
 * Opens a package together with those it depends on and counts its uses. Load(url) takes a use
 * and, on the first, a use of each dependency; the subclass's Open then ends in Complete, at once
 * or frames later. Unload gives the uses back, and whichever of Unload and Complete comes last
 * lets an unused handle be pooled.
 */
#include "framework/resources/AssetBundleHandle.h"

#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/ResourcePathConfig.h"

#include <algorithm>

namespace hexleap
{

void AssetBundleHandle::Load(const std::string& url)
{
    // Read before Load() raises the count. On a first use the list is still empty when Load()
    // runs, so UseDependency alone counts each dependency.
    const bool wasUnused = RefCount() <= 0;
    Load();
    _bundleUrl = url;
    if (!wasUnused)
        return;

    // A handle that was released while it opens has let its dependencies go, and takes them again here.
    const auto dependencies = AssetBundleManager::Instance().Dependent().GetDependent(url);
    for (const std::string& dependency : dependencies.value_or(std::vector<std::string>()))
        denpentBundles.push_back(&UseDependency(dependency));

    // A handle taken again while it is still opening must not start a second open.
    if (std::exchange(_hasLoad, true))
        return;
    if (dependencies)
        Open();
    else
        Complete(nullptr);
}

void AssetBundleHandle::Load()
{
    Async::Load();
    for (AssetBundleHandle* dependency : denpentBundles)
        dependency->Load();
}

void AssetBundleHandle::Unload()
{
    Async::Unload();
    for (AssetBundleHandle* dependency : denpentBundles)
        AssetBundleManager::Instance().Unload(*dependency);
    if (RefCount() > 0)
        return;
    denpentBundles.clear();
    assetbundle = nullptr;
}

void AssetBundleHandle::OnNew()
{
    Async::OnNew();
    denpentBundles.clear();
    _hasLoad = false;
    _bundleUrl.clear();
}

std::filesystem::path AssetBundleHandle::File() const
{
    return ResourcePathConfig::GetLocalAssetBunlePath() / _bundleUrl;
}

void AssetBundleHandle::Complete(std::shared_ptr<Package> package)
{
    _isDone = true;
    // If the last use ended during opening, the package is dropped and the handle pooled, so
    // nothing may touch it after Retire.
    if (RefCount() > 0)
        assetbundle = std::move(package);
    else
        AssetBundleManager::Instance().Retire(*this);
}

AssetBundleHandle& AssetBundleAsync::UseDependency(const std::string& url)
{
    return AssetBundleManager::Instance().LoadAsync(url);
}

void AssetBundleAsync::Open()
{
    AssetBundleManager::Instance().StartRoutine(_Open());
}

// The handle is not pooled before it is done, so it outlives this routine and the callback.
Routine AssetBundleAsync::_Open()
{
    // If the handle is released meanwhile, the list is empty, all_of is true and the open goes
    // ahead.
    while (!std::ranges::all_of(denpentBundles, &Async::isDone))
        co_await NextFrame;
    Package::OpenAsync(AssetBundleManager::Instance(), File(), DataOffset,
                       [this](std::shared_ptr<Package> package) { Complete(std::move(package)); });
}

AssetBundleHandle& AssetBundleSync::UseDependency(const std::string& url)
{
    return AssetBundleManager::Instance().LoadSync(url);
}

void AssetBundleSync::Open()
{
    Complete(Package::Open(File(), DataOffset));
}

} // namespace hexleap
