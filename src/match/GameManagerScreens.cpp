// The game manager's dealings with the screens: entering a match and logging out.
#include "match/GameManager.h"

#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/resources/SceneKit.h"
#include "match/CameraController.h"
#include "online/net/NetManager.h"
#include "online/net/Requests.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/GuideController.h"

namespace hexleap
{

void GameManager::AfterLoadMission()
{
    UIPanelManager::Instance().Remove("UIMatch");
    UIPanelManager::Instance().Open("UIGame");
    if (const auto grid = MissionManager::Instance().m_Grid)
        grid->ResetCanvas();
    MissionManager::Instance().m_MiddleChessList.clear();
    // Goes out after the panels are swapped, the canvas is reset and m_MiddleChessList is emptied,
    // so that listeners meet the finished state.
    Messenger::Broadcast(EventName::OnLoadMissionComplete);
    // The board was built from a state that is out of date. The answer rejoins the match once more.
    if (std::exchange(m_missedResult, false))
        SendGameOp(GameOp::QueryState);
}

void GameManager::WatchForMissedResults()
{
    const auto note = [this](const auto& /*result*/) {
        // A result that arrives while a match runs without a grid has no board to be shown on. The
        // `|=` keeps the mark once it is set, however many results follow, until AfterLoadMission
        // trades it for a single QueryState.
        m_missedResult |= IsMatchRunning() && !MissionManager::Instance().m_Grid;
    };
    NetManager& net = NetManager::Instance();
    net.AddNetListener<packetw2c_use_skill_rep>(*this, note);
    net.AddNetListener<packetw2c_use_item_rep>(*this, note);
    net.AddNetListener<packetw2c_game_op_notify>(*this, [note](const packetw2c_game_op_notify& notice) {
        // Of the notices, just these four kinds set the mark; the others leave it as it was.
        for (const int op : {GameNotice::PlaceSwapped, GameNotice::TurnsBegin, GameNotice::Moved, GameNotice::Balance})
            if (notice.optype() == op)
                note(notice);
    });
}

void GameManager::OnStart()
{
    AddMsgListener();
    WatchForMissedResults();
}

void GameManager::AddMsgListener()
{
    NetManager::Instance().AddNetListener(*this, &GameManager::OnMessage_GameOpRep);
}

void GameManager::RemoveMsgListener()
{
    // Removal goes by packet id, which the default instance supplies without a message at hand.
    // The listeners added by WatchForMissedResults are for other packets and stay.
    NetManager::Instance().RemoveNetlistener(packetw2c_player_kick::default_instance().packet_id(), *this);
}

void GameManager::OnMessage_GameOpRep(const packetw2c_player_kick& /*kick*/)
{
    Log::Info("packetw2c_player_kick");
    // The server hangs up next, which must not start a re-login while the match scene unloads.
    NetManager::Instance().OnCloseSocket();
    StartLoginOut([] { UIPanelManager::Instance().ShowJumpNotice(true, Const::TEXT::Text_Relogin); });
}

void GameManager::StartLoginOut(Callback<> callback)
{
    StartRoutine(LoginOut(std::move(callback)));
}

// The callback is taken by value because the routine is suspended while the scene unloads, and a
// reference might not last that long. It runs at the very end, so a notice that it shows comes
// after ReturnLogin.
Routine GameManager::LoginOut(Callback<> callback)
{
    SceneKit::Instance().DropLoadingGameScene();
    co_await SceneKit::UnloadSceneAsync(SceneName::Game);
    if (SceneKit::m_ActiveScene() != SceneName::Index)
        Log::Info("Scene is not loaded : IndexScene");
    Reset();
    if (m_CameraController)
        m_CameraController->OnGameExit();
    UIPanelManager::Instance().ReturnLogin();
    // After a kick this is the second call; a logout that began at StartLoginOut has had none so
    // far.
    NetManager::Instance().OnCloseSocket();
    if (callback)
        callback();
}

void GameManager::ClearAccountData()
{
    GuideController::Instance().Reset();
}

} // namespace hexleap
