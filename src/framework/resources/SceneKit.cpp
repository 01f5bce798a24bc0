/*
 * Starts scene loads through ResourceManager and tracks the game scene's load: its operation, its
 * callback, its last progress and whether it must wait to be shown. Progress reports either
 * activate the scene once it is ready, or announce the progress and leave activation to
 * AllowSceneActivation. Loading another scene forgets that state first.
 */
#include "framework/resources/SceneKit.h"

#include "framework/Log.h"
#include "framework/resources/ResourceManager.h"

namespace hexleap
{

namespace
{

std::string ScenePath(const std::string& sceneName)
{
    return "Scenes/" + sceneName;
}

} // namespace

Ref<Async> SceneKit::LoadGameScene(Callback<> callback, bool needWaitShow)
{
    // Reset before the load is requested, so that its reports meet nothing left from an earlier
    // one.
    m_AsyncOperation_ = nullptr;
    m_Callback_ = std::move(callback);
    m_NeedWaitShow = needWaitShow;
    oldProgress = 0;
    return ResourceManager::Instance().LoadSceneAsync(
        ScenePath(SceneName::Game),
        [this](std::shared_ptr<SceneLoad> async) { OnLoadProgressUpdate(std::move(async)); },
        [this] { OnLoadProgressComplete(); });
}

void SceneKit::AllowSceneActivation()
{
    // If no report has come yet, there is no operation to allow; the cleared flag then makes
    // OnLoadProgressUpdate activate the scene at Ready.
    m_NeedWaitShow = false;
    if (m_AsyncOperation_)
        m_AsyncOperation_->AllowActivation(true);
}

void SceneKit::DropWaitingGameScene()
{
    if (m_NeedWaitShow)
        DropLoadingGameScene();
}

void SceneKit::DropLoadingGameScene()
{
    // A wait or an undelivered callback marks a load to drop. The exchange clears the flag on
    // either path.
    if (!std::exchange(m_NeedWaitShow, false) && !m_Callback_)
        return;
    m_AsyncOperation_ = nullptr;
    m_Callback_ = nullptr;
    ResourceManager::Instance().UnloadScene(ScenePath(SceneName::Game));
}

Ref<Async> SceneKit::LoadScene(const std::string& sceneName, const Tracked& owner, Callback<> onloadComplete)
{
    m_AsyncOperation_ = nullptr;
    m_Callback_ = nullptr;
    // The new scene has replaced the old one by the time this runs, so there is none left to unload.
    auto completed = [life = owner.GetLife(), onloadComplete = std::move(onloadComplete)] {
        // The owner may be gone before the load ends, so its life is asked instead of the owner
        // itself.
        if (onloadComplete && life.IsAlive())
            onloadComplete();
    };
    return ResourceManager::Instance().LoadSceneAsync(ScenePath(sceneName), nullptr, std::move(completed));
}

Routine SceneKit::UnloadSceneAsync(std::string sceneName)
{
    if (m_ActiveScene() != sceneName)
    {
        Log::Info("Scene is not loaded : {0}", sceneName);
        co_return;
    }
    Service<Scenes>().Unload();
    co_await NextFrame;
}

const std::string& SceneKit::m_ActiveScene()
{
    return Service<Scenes>().ActiveName();
}

bool SceneKit::IsGameActive()
{
    return m_ActiveScene() == SceneName::Game;
}

void SceneKit::OnLoadProgressUpdate(std::shared_ptr<SceneLoad> async)
{
    m_AsyncOperation_ = std::move(async);
    const float progress = m_AsyncOperation_->Progress();
    // Stores the new value and stops at a repeated one, so no message is sent twice for it.
    if (std::exchange(oldProgress, progress) == progress)
        return;

    const bool loaded = progress >= SceneLoad::Ready;
    if (!m_NeedWaitShow)
    {
        if (loaded)
            AllowSceneActivation();
        return;
    }
    // Ready counts as 100 whatever its value; below it the fraction is cut, so 0.456 gives 45.
    const int percent = loaded ? 100 : static_cast<int>(progress * 100);
    SendProgress(percent);
    Log::Debug("发送地图加载度:{0}", percent);
    if (loaded)
    {
        SendReady();
        Log::Debug("发送准备完成消息");
    }
}

void SceneKit::OnLoadProgressComplete()
{
    m_AsyncOperation_ = nullptr;
    // Emptied before the call, so the callback can start another game load and its new callback
    // survives.
    if (const Callback<> callback = std::exchange(m_Callback_, nullptr))
        callback();
}

} // namespace hexleap
