// The way from the lobby into a match. What happens within one is left to the match controller.

#include "online/handlers/MessageManager.h"

#include "board/MissionManager.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "lobby/UIIndex.h"
#include "match/GameManager.h"
#include "online/handlers/Telling.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "screens/match/UIGame.h"
#include "screens/match/UIMatch.h"
#include "screens/tutorial/GuideController.h"

namespace hexleap
{
namespace
{
constexpr int PlayersAtATable = 2;

void SetStatus(GameStatus status)
{
    GameManager::Instance().OnGameStatusChange(status);
}

// Used when the server refuses the player's ready. The status is reset before the match screen
// gives way to the lobby.
void ReturnToLobby()
{
    SetStatus(GameStatus::stat_None);
    UIPanelManager::Instance().Remove<UIMatch>();
    UIPanelManager::Instance().Open<UIIndex>();
}

void StoreTable(const packetw2c_game_op_notify& notice)
{
    DataManager& data = DataManager::Instance();
    data.ClearGameData(); // a match that was called off has left its players behind
    for (const GameScenePlayer& player : notice.playerlist())
        data.InitPlayerData(player);

    const GameSceneInfo& table = notice.sceneinfo();
    MissionManager& mission = MissionManager::Instance();
    mission.m_iMapID = table.mapid();
    Log::Debug("匹配成功 地图ID:{0}", table.mapid());
    GameManager::Instance().m_GameInfo.TableID = static_cast<int>(table.tableid());
    // The loop below only appends, so the cells of an earlier table must go first.
    mission.m_MiddleChessList.clear();
    for (const CoordChess& cell : table.middlechess())
    {
        mission.m_MiddleChessList.push_back(ChessData::Neutral(cell));
        // The log shows grid order: a wire cell (3, 5) is printed as 3,1,5.
        Console::Info(Format("中立棋子坐标 :{0},{1},{2}", cell.x(), 1, cell.y()));
    }
}

void OnMatchFound(const packetw2c_game_op_notify& notice)
{
    // The notice is checked before StoreTable runs, so an incomplete one leaves the stored players
    // and map as they were.
    if (!notice.has_sceneinfo() || notice.playerlist_size() < PlayersAtATable)
    {
        Console::Error("The match-found notice lacks its table or a player");
        return;
    }
    // The table is stored before either screen hears of the match, so both can read the players,
    // the map and the neutral pieces from the start.
    StoreTable(notice);
    // An open lobby screen takes over from here. Without one the match screen is opened directly,
    // and the static LeaveForMatch stands in for the call on the lobby.
    if (IsOpen<UIIndex>())
        return Tell(&UIIndex::OnMatchSucc);

    UIPanelManager::Instance().Open<UIMatch>();
    UIIndex::LeaveForMatch();
    Log::Error("uiIndex == null");
}

void OnNoticeOfPlayer(const packetw2c_game_op_notify& notice)
{
    // All the cases below rely on the seat or come from the same player entry, so a notice without
    // one is dropped before its fields are read.
    if (!notice.has_srcplayer())
    {
        Console::Error(Format("Match notice {0} names no player", notice.optype()));
        return;
    }
    const int seat = notice.srcplayer().playerindex();
    const int value = notice.srcplayer().score();
    // With the local player in seat 0, a notice for seat 1 is the opponent's if that seat is
    // found, while one for seat 5 belongs to nobody and makes both flags false.
    const bool isMine = seat == LocalPlayer().m_iSeatIndex;
    // Any seat but the local one would read as the opponent's.
    const bool isOpponent = !isMine && DataManager::Instance().FindBySeat(seat);
    switch (notice.optype())
    {
    case GameNotice::PlayerReady:
        if (isMine || isOpponent)
            Tell(isMine ? &UIMatch::OnMyReady : &UIMatch::OnOpponetReady);
        else
            Log::Warning("Seat {0}, which is not at the table, is ready", seat);
        break;
    // A notice that the local player has gone offline is passed over in silence. Only a seat that
    // is neither player's is logged.
    case GameNotice::PlayerOffline:
        if (isOpponent)
            Tell(&UIMatch::OnPlayerOffline);
        else if (!isMine)
            Log::Warning("Seat {0}, which is not at the table, has gone", seat);
        break;
    case GameNotice::PlacingBegins:
        Tell(&UIMatch::OnGameStart, notice);
        break;
    case GameNotice::LoadProgress:
        // Progress goes out as an event with its seat, for both players alike, so the listeners
        // must tell the seats apart.
        Messenger::Broadcast(EventName::OnLoadProgressChange, seat, value);
        Log::Debug("收到进度同步协议 seat: {0}  prog:{1}", seat, value);
        break;
    case GameNotice::Emoji:
        Tell(&UIGame::OnPlayEmoji, seat, value);
        break;
    default:
        break;
    }
}
} // namespace

void MessageManager::OnMessage_GameOpRep(const packetw2c_game_op_rep& reply)
{
    Console::Info(Format("packetw2c_game_op_rep optype:{0} result:{1}", reply.optype(), reply.result()));
    // This runs ahead of the switch so that an error is shown for every operation, including those
    // whose case does not look at the flag.
    const bool refused = ReportError(reply.result());
    switch (reply.optype())
    {
    case GameOp::StartMatching:
        // An acceptance that arrives after the lobby screen has closed must not put the status
        // back to matching.
        if (!refused && IsOpen<UIIndex>())
            SetStatus(GameStatus::stat_Matching);
        break;
    case GameOp::Ready:
        if (refused)
            ReturnToLobby();
        else
            Tell(&UIMatch::OnMyReady);
        break;
    case GameOp::LoadProgress:
        if (IsOpen<UIIndex>())
            SetStatus(GameStatus::stat_None);
        break;
    case GameOp::ClaimGuideGift:
        Console::Info("服务器返回肉块道具");
        GuideController::Instance().OnReceiveGift(GuideController::ItemGift);
        break;
    default:
        break;
    }
}

void MessageManager::OnMessage_GameOpNotify(const packetw2c_game_op_notify& notice)
{
    switch (notice.optype())
    {
    case GameNotice::Countdown:
        Log::Debug("游戏开始倒计时");
        break;
    case GameNotice::MatchFound:
        OnMatchFound(notice);
        break;
    case GameNotice::CalledOff:
        SetStatus(GameStatus::stat_None);
        break;
    // These five concern a player at the table and share one handler, which works out whose seat
    // is meant. MatchFound stays apart because it brings the table that those seats are looked up
    // in.
    case GameNotice::PlayerReady:
    case GameNotice::PlayerOffline:
    case GameNotice::PlacingBegins:
    case GameNotice::LoadProgress:
    case GameNotice::Emoji:
        OnNoticeOfPlayer(notice);
        break;
    default:
        break;
    }
}
} // namespace hexleap
