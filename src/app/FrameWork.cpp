/*
 * Boots the game from a component's start: it installs the quit hook, initialises the managers,
 * opens the login panel and counts the launch. The node is kept across scenes, so this start-up is
 * not tied to the scene it began in.
 */
#include "app/FrameWork.h"

#include "board/MissionManager.h"
#include "engine/Application.h"
#include "engine/io/Preferences.h"
#include "framework/Log.h"
#include "framework/TimeManager.h"
#include "framework/config/ExcelDataManager.h"
#include "online/account/SDKManager.h"
#include "online/handlers/MessageManager.h"
#include "online/net/NetManager.h"
#include "screens/UIPanelManager.h"

#include <algorithm>
#include <limits>

namespace hexleap
{

namespace
{

constexpr const char* GameTimes = "GameTimes"; // the preference that counts launches

} // namespace

void FrameWork::OnStart()
{
    Log::Debug("游戏框架启动");
    GetNode().KeepAcrossScenes();
    Application::SetQuitHook(*this, [] {
        NetManager::Instance().OnCloseSocket();
        return true;
    });
    Application::SetRunInBackground(true);

    SDKManager::Instance().Init();
    MissionManager::Instance().Init();
    MessageManager::Instance().Init();
    TimeManager::Instance().Init();
    ExcelDataManager::Init();
    UIPanelManager::Instance().Open("UILogin");

    // Capped one below the largest int, so that adding 1 cannot overflow: a stored 2147483647 is
    // written back unchanged.
    const int launches = std::min(Preferences::GetInt(GameTimes), std::numeric_limits<int>::max() - 1);
    Preferences::SetInt(GameTimes, launches + 1);
}

} // namespace hexleap
