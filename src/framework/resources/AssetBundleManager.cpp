/*
 * Keeps one handle per package name in each of two caches, asynchronous and synchronous, so a
 * package can have a handle in both. Use finds a handle or takes one from the pool, then counts a
 * use; Retire gives it back.
 */
#include "framework/resources/AssetBundleManager.h"

#include "framework/Const.h"

namespace hexleap
{

template <class Handle>
AssetBundleHandle& AssetBundleManager::Use(Cache& cache, const std::string& bundlePath)
{
    auto& handle = cache[bundlePath];
    if (!handle)
        handle = ObjectPool::New<Handle>();
    // This may insert dependencies into the same map, which leaves the reference valid.
    handle->Load(bundlePath);
    return *handle;
}

void AssetBundleManager::Init()
{
    if (Const::Get().UseABResource)
        dependentTable.Init();
}

AssetBundleHandle& AssetBundleManager::LoadAsync(const std::string& bundlePath)
{
    return Use<AssetBundleAsync>(bundleAsyncCache, bundlePath);
}

AssetBundleHandle& AssetBundleManager::LoadSync(const std::string& bundlePath)
{
    return Use<AssetBundleSync>(bundleSyncCache, bundlePath);
}

void AssetBundleManager::Unload(AssetBundleHandle& handle)
{
    handle.Unload();
    // A handle still opening stays cached until its Complete retires it.
    if (handle.RefCount() <= 0 && handle.isDone())
        Retire(handle);
}

void AssetBundleManager::Retire(const AssetBundleHandle& handle)
{
    Cache& cache = dynamic_cast<const AssetBundleAsync*>(&handle) ? bundleAsyncCache : bundleSyncCache;
    if (auto entry = cache.extract(handle.bundleUrl()))
        ObjectPool::Delete(std::move(entry.mapped()));
}

} // namespace hexleap
