/*
 * Plays the client through its own interface, by clicking named elements and letting frames run.
 * In a match, `PlayMatch` repeats a cycle: `Proceed` moves the servers on and brings advice, `Act`
 * carries it out, and `WatchAll` waits for the replies and then for the board to come to rest.
 * Limits on actions and glances turn a match or a board that hangs into a `DriveError`.
 */
#include "Player.h"

#include "Counts.h"

#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "drive/BoardDriver.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/scene/World.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/net/NetManager.h"
#include "online/protocol/Messages.h"

#include <cstdlib>
#include <sstream>

namespace hexleap
{
namespace
{

const std::string LevelUp = "UINotice/PanelLevelUp";
constexpr double GlanceSeconds = 0.25;
constexpr double ReadingSeconds = 2;
// Many times what a match takes.
constexpr int MostGlances = 20'000;
constexpr int MostActions = 1000;
// Under valgrind a frame takes tens of times as long.
constexpr std::chrono::minutes CountingPatience{2};

// Outside placement and play there is nothing to wait for. Within them, a missing controller or
// grid counts as busy, so that watching goes on until both exist and the controller is idle.
bool IsShowingSomething()
{
    const GameStatus status = GameManager::Instance().m_GameStatus;
    if (status != GameStatus::stat_PutChess && status != GameStatus::stat_Gameing)
        return false;
    const Ref<GameController> controller = World::FindFirst<GameController>();
    return !controller || !BoardController::m_Grid() || !controller->IsIdle() || BoardDriver::Look().busy;
}

} // namespace

Player::Player(const LocalServers& servers, const ClientOptions& options)
    : m_servers(servers), m_client(options), m_driver(m_client.App())
{
    if (IsCounting())
        m_driver.patience = CountingPatience;
    // Set before the mixer opens, so that SDL takes its dummy driver and sound is mixed without a
    // device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Service<Mixer>().Open();
}

void Player::Consent()
{
    m_driver.Wait("UILogin/Panel_Agreement/Btn_Accept");
    m_driver.Click("UILogin/Panel_Agreement/Btn_Accept");
    m_driver.Wait(LoginButton);
    m_driver.Click("UILogin/Panel_Login_TapTap/Toggle/Background");
}

void Player::LogIn()
{
    Consent();
    m_driver.Click(LoginButton);
    m_driver.Wait("UIIndex/Panel_MenuTop/Btn_Mail/Img_Rp");
    m_driver.Step(ReadingSeconds);
}

void Player::PlayMatch()
{
    m_driver.Click("UIIndex/Panel_Button/Btn_Matching");
    // The servers have then handled the request for a match before `Proceed` moves their clock.
    AwaitReplies();
    m_servers.Proceed();
    m_driver.WaitUntil("the placement",
                       [] { return GameManager::Instance().m_GameStatus == GameStatus::stat_PutChess; });
    WatchAll();
    // Relies on the order of the enumeration: each status before `stat_WaitBalance` counts as a
    // match still running.
    for (int actions = 0; GameManager::Instance().m_GameStatus < GameStatus::stat_WaitBalance; ++actions)
    {
        if (actions == MostActions)
            throw DriveError("the match does not end");
        Act(m_servers.Proceed());
        WatchAll();
    }
    m_driver.Wait("UIBalance");
    m_driver.Step(2 * ReadingSeconds);
    // More than one notice may come up, so each is confirmed and given time before the next look.
    while (Driver::IsVisible(LevelUp))
    {
        m_driver.Click(LevelUp + "/Btn_Confirm");
        m_driver.Step(ReadingSeconds);
    }
    m_driver.Click("UIBalance/Img_BG/Btn_Return");
    m_driver.Wait("UIIndex");
    AwaitReplies();
    m_driver.Step(ReadingSeconds);
}

// An active flight alone is not enough: the piece must also be above its cell, so one that is
// level with it does not count. Without a grid the answer is false.
bool Player::IsPieceFlying()
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    return grid && std::ranges::any_of(grid->GetChessEnumerator(), [&](const auto& entry) {
               const auto& [index, chess] = entry;
               return chess->m_flight.IsActive() && chess->GetNode().Position().y > grid->GetPositionCell(index).y;
           });
}

void Player::Act(const std::string& advice)
{
    if (advice == "wait")
        return;
    // Comes after the check for "wait", so the callback runs only when there is something to do, a
    // pass included.
    onTurn();
    if (advice == "pass")
        return m_driver.Click("UIBattle/OpList/Item_Skip/Skip");
    std::istringstream cells(advice);
    // Advice of "3 4 3 5" taps cell (3, 4) and then (3, 5), with frames in between for the first
    // tap to take effect.
    for (int x = 0, z = 0; cells >> x >> z;)
    {
        BoardDriver::Tap(m_driver, x, z);
        m_driver.Step(GlanceSeconds);
    }
}

// The replies come first, because one that is still on its way could set a resting board moving
// again. At least one glance follows, which gives their effects frames to start in.
void Player::WatchAll()
{
    AwaitReplies();
    int glances = 0;
    do
    {
        // At a quarter of a second each, the limit is about 5000 seconds of play.
        if (++glances == MostGlances)
            throw DriveError("the board stays busy");
        m_driver.Step(GlanceSeconds);
    } while (IsShowingSomething());
}

void Player::AwaitReplies()
{
    // Requests are answered in order, so the answer to one more heartbeat comes last.
    const Tracked listener;
    bool answered = false;
    NetManager::Instance().AddNetListener<packetg2c_heartbeat>(listener, [&](const auto&) { answered = true; });
    NetManager::Instance().SendMessage(packetc2g_heartbeat());
    // The callback refers to the local `answered`, so this must wait here until the flag is set or
    // the wait itself gives up.
    m_driver.WaitUntil("the servers' replies", [&] { return answered; });
}

} // namespace hexleap
