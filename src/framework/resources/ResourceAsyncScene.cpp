/*
 * Loads a scene in a routine that waits for its package, then for the scene itself, and calls back
 * unless the load was dropped. With a progress callback, activation is held, and the routine and
 * the scene load are kept so that both can be given up. The package is given back with the last
 * use.
 */
#include "framework/resources/ResourceAsyncScene.h"

#include "framework/Log.h"
#include "framework/resources/AssetBundleManager.h"

namespace hexleap
{

void ResourceAsyncScene::Load(const std::string& path, const ResourcePath* entry, ProgressUpdate progressUpdate,
                              Callback<> loadCompleted)
{
    Load();
    m_abandoned = !entry;
    if (!entry)
    {
        Log::Error("can't load asset at path:{0}", path);
        return;
    }
    if (!assetBundleAsync)
        assetBundleAsync = &AssetBundleManager::Instance().LoadAsync(entry->PackageFile());

    // Read before the callback is moved from, just below.
    const bool held = progressUpdate != nullptr;
    const RoutineHandle routine =
        StartRoutine(*this, _LoadAssetFromBundle(*entry, std::move(progressUpdate), std::move(loadCompleted)));
    if (held)
        m_heldRoutine = routine;
}

void ResourceAsyncScene::DropIfHeld()
{
    // A finished routine leaves m_heldLoad set, so this check keeps a completed load from being
    // dropped.
    if (!m_heldRoutine.IsRunning())
        return;
    m_heldRoutine.Stop();
    if (m_heldLoad)
        std::exchange(m_heldLoad, nullptr)->Drop();
    // The stopped routine never reaches _isDone, so the handle is marked as given up instead.
    m_abandoned = true;
}

void ResourceAsyncScene::Unload()
{
    Async::Unload();
    // The exchange makes the release happen once, and lets a later Load request the package anew.
    if (RefCount() <= 0 && assetBundleAsync)
        AssetBundleManager::Instance().Unload(*std::exchange(assetBundleAsync, nullptr));
}

void ResourceAsyncScene::OnNew()
{
    Async::OnNew();
    assetBundleAsync = nullptr;
}

Routine ResourceAsyncScene::_LoadAssetFromBundle(ResourcePath entry, ProgressUpdate progressUpdate,
                                                 Callback<> loadCompleted)
{
    co_await Wait(assetBundleAsync);
    const auto& package = assetBundleAsync->assetbundle;
    const AssetPtr<Prefab> scene = package ? package->Load<Prefab>(entry.assetName) : nullptr;
    // Without the package or the prefab this goes on with a null scene; failure is read from
    // WasDropped at the end.
    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadAsync(entry.assetName, scene);
    if (progressUpdate)
    {
        m_heldLoad = load;
        load->AllowActivation(false);
        co_await _ReportProgress(load, progressUpdate);
    }
    while (!load->IsDone())
        co_await NextFrame;

    _isDone = true;
    if (load->WasDropped())
        Log::Error("[Assetbundle] can't load resoure:{0}", entry.path);
    else if (loadCompleted)
        loadCompleted();
}

Routine ResourceAsyncScene::_ReportProgress(std::shared_ptr<SceneLoad> load, ProgressUpdate progressUpdate)
{
    constexpr Seconds BetweenReports{0.5};
    for (float last = 0;;)
    {
        // Waits for a value that differs from the last report, beginning at 0; a finished load
        // also ends the wait, since its progress may not change again.
        while (load->Progress() == last && !load->IsDone())
            co_await NextFrame;
        if (load->WasDropped())
            co_return;
        last = load->Progress();
        progressUpdate(load);
        if (last >= SceneLoad::Ready)
            co_return;
        co_await BetweenReports;
    }
}

} // namespace hexleap
