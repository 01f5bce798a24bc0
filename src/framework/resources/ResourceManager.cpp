/*
 * Serves assets by path and keeps them in three caches: synchronous package results, asynchronous
 * handles, and built-in resources by path and loader. Init has to complete before packaged loads:
 * it copies the packages, then sets up the bundle manager and the path list that leads from a
 * logical path to a package. Deferred callbacks run in routines started on their owner. Scene
 * loads remember the last scene, so that a held one is dropped before the next begins.
 */
#include "framework/resources/ResourceManager.h"

#include "engine/render/Sprite.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/ResourceAsync.h"
#include "framework/resources/ResourceAsyncScene.h"
#include "framework/resources/ResourcePathConfig.h"
#include "framework/resources/ResourceUnzip.h"

namespace hexleap
{

namespace
{

Routine DeliverWhenDone(Ref<Async> handle, Callback<AssetPtr<Asset>> loadCompleted)
{
    // Even for an asset that is there already, so that a second load runs in the same order as the first.
    co_await NextFrame;
    co_await Async::Wait(handle);
    // The handle may be gone or given up after the wait; then nothing is delivered.
    if (handle && handle->isDone())
        loadCompleted(handle->Current());
}

} // namespace

void ResourceManager::Init(Callback<> completed, ProgressCallback loading)
{
    onCompleted = std::move(completed);
    ResourceUnzip::Instance().Init([this] { OnResourceUnzip(); }, std::move(loading));
}

void ResourceManager::OnResourceUnzip()
{
    AssetBundleManager::Instance().Init();
    AssetBundleManager::Instance().GetNode().SetParent(&GetNode());
    // From here on IsReady gives true, so the completion callback can already load by logical
    // path.
    resourcePathInfo.Init();
    // Taken out before it is called, so a callback that calls Init again does not lose the new
    // one.
    if (const Callback<> completed = std::exchange(onCompleted, nullptr))
        completed();
}

template <class Handle>
Async& ResourceManager::HandleFor(const std::string& path)
{
    // A handle that exists is returned whatever its class, which is why the callers cast it before
    // they use it.
    auto& handle = resourceABAsyncCache[path];
    if (!handle)
        handle = ObjectPool::New<Handle>();
    return *handle;
}

AssetPtr<Asset> ResourceManager::LoadSync(const std::string& path, PackageLoader load)
{
    Log::Info("资源同步加载:{0}", path);
    // Leaves before the cache is touched: an empty entry made now would keep later calls from
    // loading the asset.
    if (!IsReady())
        return nullptr;

    // The entry is made even if the load fails, so a missing asset is tried once and stays null
    // from then on.
    const auto [cached, isFirst] = resourceABSyncCache.try_emplace(path);
    const ResourcePath* entry = resourcePathInfo.TryGetResourcePath(path);
    if (isFirst && entry)
    {
        // This use is never released: the package stays open for the run.
        if (const auto package = AssetBundleManager::Instance().LoadSync(entry->PackageFile()).assetbundle)
            cached->second = load(*package, entry->assetName);
    }
    return cached->second;
}

Ref<Async> ResourceManager::LoadAsync(const std::string& path, PackageLoader load)
{
    Log::Info("资源异步加载:{0}", path);
    Async& handle = HandleFor<ResourceAsync>(path);
    if (auto* asset = dynamic_cast<ResourceAsync*>(&handle))
        asset->LoadAsync(path, resourcePathInfo.TryGetResourcePath(path), load);
    return &handle;
}

bool ResourceManager::LoadAsync(const std::string& path, PackageLoader load, Resources::Loader builtin,
                                const Tracked& owner, AssetCallback loadCompleted)
{
    Log::Info("资源加载:{0}", path);
    if (!Const::Get().UseABResource)
    {
        // Without packages the logical path gets the resource prefix: "Maps/One" becomes
        // "Assets/ResourcesAB/Maps/One".
        LoadResourcesAsync(ResourcePathConfig::RESOURCE_AB_PATH + path, builtin, owner, std::move(loadCompleted));
        return true;
    }
    const Ref<Async> handle = LoadAsync(path, load);
    // An abandoned handle has no load that could finish, so no delivery is started for it.
    if (handle->IsAbandoned())
        return false;
    engine::StartRoutine(owner, DeliverWhenDone(handle, std::move(loadCompleted)));
    return true;
}

AssetPtr<Asset> ResourceManager::LoadResourcesSync(const std::string& path, Resources::Loader load)
{
    Log::Info("资源加载:{0}", path);
    AssetPtr<Asset> asset = load(path);
    // Only a success is stored, so a missing resource is looked for again by the next call.
    if (asset)
        DictResource[path][load] = asset;
    else
        Log::Info("LoadResources Error path:{0}", path);
    return asset;
}

void ResourceManager::LoadResourcesAsync(const std::string& path, Resources::Loader load, const Tracked& owner,
                                         AssetCallback callback)
{
    if (const auto cached = DictResource[path].find(load); cached != DictResource[path].end())
    {
        callback(cached->second);
        return;
    }
    // The load itself is deferred too. Its result is stored even when null, so a later
    // asynchronous call gets that null at once.
    engine::StartRoutine(owner, CallAfter(0, [path, load, callback = std::move(callback)] {
                             callback(Instance().DictResource[path][load] = load(path));
                         }));
}

AssetPtr<Sprite> ResourceManager::LoadSpriteFromPlist(const std::string& plistPath, const std::string& imgName)
{
    Log::Info("图片加载:{0}/{1}", plistPath, imgName);
    return Resources::Load<Sprite>(plistPath + '/' + imgName);
}

Ref<Async> ResourceManager::LoadSceneAsync(const std::string& path, Callback<std::shared_ptr<SceneLoad>> progressUpdate,
                                           Callback<> loadCompleted)
{
    Log::Info("资源加载:{0}", path);
    // Has to come before the new load: m_lastScene may be the same handle, and the drop would then
    // hit the load just begun.
    if (m_lastScene)
        m_lastScene->DropIfHeld();

    const Ref<Async> handle = &HandleFor<ResourceAsyncScene>(path);
    m_lastScene = handle.As<ResourceAsyncScene>();
    if (m_lastScene)
        m_lastScene->Load(path, resourcePathInfo.TryGetResourcePath(path), std::move(progressUpdate),
                          std::move(loadCompleted));
    return handle;
}

void ResourceManager::UnloadScene(const std::string& path)
{
    const auto cached = resourceABAsyncCache.find(path);
    // An asset handle under this path fails the cast and is left alone.
    auto* scene =
        cached != resourceABAsyncCache.end() ? dynamic_cast<ResourceAsyncScene*>(cached->second.get()) : nullptr;
    if (!scene)
        return;
    // The held routine is stopped first, because it works with the package that the loop releases.
    scene->DropIfHeld();
    // The handle goes, and all its uses with it; otherwise its package would stay open with nobody to close it.
    while (scene->RefCount() > 0)
        scene->Unload();
    resourceABAsyncCache.erase(cached);
}

} // namespace hexleap
