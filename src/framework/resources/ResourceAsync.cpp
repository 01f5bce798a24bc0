/*
 * Loads one asset from its package: the first successful call requests the package and starts a
 * routine that waits for it, takes the asset out and marks the handle done. Later calls only add a
 * use.
 */
#include "framework/resources/ResourceAsync.h"

#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/resources/AssetBundleManager.h"

namespace hexleap
{

void ResourceAsync::LoadAsync(const std::string& path, const ResourcePath* entry, PackageLoader load)
{
    Load();
    if (assetBundleAsync)
    {
        assetBundleAsync->Load();
        return;
    }

    const bool usePackages = Const::Get().UseABResource;
    m_abandoned = !usePackages || !entry;
    if (usePackages && !entry)
        Log::Error("can't load asset at path:{0}", path);
    if (m_abandoned)
        return;
    // Set only once a load really begins, so a call that was abandoned above can be tried again
    // later.
    assetBundleAsync = &AssetBundleManager::Instance().LoadAsync(entry->PackageFile());
    StartRoutine(*this, _LoadAssetFromBundleAsync(*entry, load));
}

void ResourceAsync::OnNew()
{
    Async::OnNew();
    assetBundleAsync = nullptr;
}

Routine ResourceAsync::_LoadAssetFromBundleAsync(ResourcePath entry, PackageLoader load)
{
    co_await Wait(assetBundleAsync);
    if (assetBundleAsync->assetbundle)
        _Current = load(*assetBundleAsync->assetbundle, entry.assetName);
    // Done even without an asset; the result is then null.
    _isDone = true;
    if (!_Current)
        Log::Error("[Assetbundle] can't load resoure:{0}", entry.path);
}

} // namespace hexleap
