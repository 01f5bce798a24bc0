#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Callback.h"
#include "framework/SingletonMono.h"
#include "framework/kinds/SceneName.h"
#include "framework/resources/Async.h"

namespace hexleap
{

// Changes scene. The match scene is special: its load is reported to the server, and waits for the match to start.
class SceneKit : public SingletonMono<SceneKit>
{
public:
    // With `needWaitShow` the scene is held until AllowSceneActivation. The callback runs once it is active.
    Ref<Async> LoadGameScene(Callback<> callback, bool needWaitShow);
    void AllowSceneActivation();
    // Gives up a match scene that still waits for that.
    void DropWaitingGameScene();
    // Gives up a match scene that is on its way, waiting or not.
    void DropLoadingGameScene();
    // Any other scene. It drops a match scene that is still on its way. The callback ends with its owner.
    Ref<Async> LoadScene(const std::string& sceneName, const Tracked& owner, Callback<> onloadComplete);
    static Routine UnloadSceneAsync(std::string sceneName);

    // The active scene's name; empty when there is none.
    static const std::string& m_ActiveScene();
    static bool IsGameActive();

private:
    void OnLoadProgressUpdate(std::shared_ptr<SceneLoad> async);
    void OnLoadProgressComplete();
    static void SendProgress(int percent);
    static void SendReady();

    std::shared_ptr<SceneLoad> m_AsyncOperation_;
    Callback<> m_Callback_;
    bool m_NeedWaitShow = false;
    float oldProgress = 0;
};

} // namespace hexleap
