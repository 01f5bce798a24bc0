/*
 * Runs the outer steps of the start-up update. Init shows the installed version and then either
 * starts the hot update or goes straight on; ResourceUpdateComplete prepares the resources,
 * LoadGameParam reads the parameters, and OnGameParams finishes. The later steps are started from
 * the callback of the one before, and m_underWay stays set until the last, so two chains cannot
 * run at once.
 */
#include "framework/resources/UpdateManager.h"

#include "framework/Const.h"
#include "framework/GameParams.h"
#include "framework/Log.h"
#include "framework/resources/InstalledVersion.h"
#include "framework/resources/ResourceManager.h"

namespace hexleap
{

void UpdateManager::Init(Callback<> _onComplete, ProgressCallback _proccess)
{
    if (_onComplete)
        onAllCompleted = std::move(_onComplete);
    proccess = _proccess ? std::move(_proccess) : ResourceUpdate;
    if (std::exchange(m_underWay, true))
        return;

    saveApkVer = InstalledVersion::Load();
    ShowVersion(saveApkVer);
    if (Const::Get().NeedHotUpdate)
    {
        StartRoutine(_LoadVersionList());
        return;
    }
    Log::Debug("热更已经屏蔽 无需校验文件");
    ResourceUpdateComplete();
}

void UpdateManager::ResourceUpdateComplete()
{
    Log::Debug("资源更新完成");
    const auto resourceInitComplete = [this] {
        Log::Debug("资源初始化完成");
        LoadGameParam();
    };
    // Reads proccess at every call, so a display replaced by a later Init is used from then on.
    const auto resourceCopy = [this](float p, const std::string& /*title*/, const std::string& detail) {
        proccess(p, "正在解压资源文件", detail);
    };
    ResourceManager::Instance().Init(resourceInitComplete, resourceCopy);
}

void UpdateManager::LoadGameParam()
{
    const auto loaded = [this](const AssetPtr<GameParams>& params) { OnGameParams(params ? *params : GameParams()); };
    // If the load cannot be started, the callback is run by hand with null, which selects default
    // parameters; otherwise start-up would stop here.
    if (!ResourceManager::Instance().LoadAsync<GameParams>("Config/GameParams", *this, loaded))
        loaded(nullptr);
}

void UpdateManager::OnGameParams(const GameParams& params)
{
    CloseOffer();
    GameParams::Init(params);
    InitGuide();
    Const::Init();
    Log::Debug("加载游戏配置完成");
    HideLoading();
    // Cleared before the callback runs, and the callback is copied, so that it may call Init again
    // and replace onAllCompleted.
    m_underWay = false;
    if (const Callback<> completed = onAllCompleted)
        completed();
}

} // namespace hexleap
