// What the server sends during a match, and the queues in which results wait for their turn on the timeline.
#include "match/GameController.h"

#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "match/GameManager.h"
#include "match/GuideHooks.h"
#include "match/Playback.h"
#include "online/net/Coords.h"
#include "online/net/NetManager.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"
#include "online/protocol/Messages.h"

#include <algorithm>

namespace hexleap
{
namespace
{

// Unregisters the owner for each message type in the pack: the fold over the comma operator makes
// one RemoveNetlistener call per type. The packet id comes from the default instance, so no
// message has to be built for it.
template <class... Messages>
void StopListeningTo(const Tracked& owner)
{
    (NetManager::Instance().RemoveNetlistener(Messages::default_instance().packet_id(), owner), ...);
}

using Notice = std::shared_ptr<const packetw2c_game_op_notify>;

// The opType of a waiting notice; 0 for a skill or an item.
int NoticeKind(const auto& waiting)
{
    // get_if gives null when the variant holds a skill or item reply, so callers can test the kind
    // without first asking what the entry holds.
    const Notice* notice = std::get_if<Notice>(&waiting);
    return notice ? (*notice)->optype() : 0;
}

bool IsBalance(const auto& waiting)
{
    return NoticeKind(waiting) == GameNotice::Balance;
}

// Only logs what differs.
void CheckPositions(const Grid3D& grid, const GameScenePlayer& record)
{
    const auto player = Playback::PlayerInSeat(record.seatindex());
    if (!player)
        return;
    std::vector<Int3> cells;
    for (const ChessInf& piece : record.chesslist())
        cells.push_back(ToPieceIndex(piece.coord()));
    grid.CheckCells(player->m_iTeamID, cells);
}

} // namespace

void GameController::_AddMsgListener()
{
    // Removing first means that a repeated call leaves no more registrations than a single one.
    _RemoveMsgListener();
    NetManager& net = NetManager::Instance();
    net.AddNetListener(*this, &GameController::_OnMessage_UseSkillRep);
    net.AddNetListener(*this, &GameController::_OnMessage_UseItemRep);
    net.AddNetListener(*this, &GameController::_OnMessage_GameOpNotify);
    net.AddNetListener(*this, &GameController::_OnMessage_GameOpRep);
}

void GameController::_RemoveMsgListener()
{
    // This list has to match the handlers added in _AddMsgListener. A type that is added there but
    // left out here would stay registered after the removal.
    StopListeningTo<packetw2c_use_skill_rep, packetw2c_use_item_rep, packetw2c_game_op_notify, packetw2c_game_op_rep>(
        *this);
}

// Splits the notices in two. The first move, a surrender and a placement swap take effect at once,
// while a balance, a move and the end of buffs join the queue that skill and item results share,
// so that they play in the order of arrival.
void GameController::_OnMessage_GameOpNotify(const packetw2c_game_op_notify& msg)
{
    Log::Info("packetw2c_game_op_notify optype:{0}", msg.optype());
    GameManager& game = GameManager::Instance();
    switch (msg.optype())
    {
    case GameNotice::TurnsBegin:
        _OnFirstMove(msg);
        break;
    case GameNotice::Balance:
        // The status changes when the notice arrives, not when the balance is played, so
        // IsMatchRunning is false from here on. The test is needed because OnGameStatusChange
        // broadcasts even an unchanged status.
        if (game.m_GameStatus != GameStatus::stat_WaitBalance)
            game.OnGameStatusChange(GameStatus::stat_WaitBalance);
        _Enqueue(msg);
        break;
    case GameNotice::Moved:
        // The gate opens for a move of either seat, since the mover is not looked at here. It
        // comes before _Enqueue, which may play the result within the same call.
        game.m_isWaitReply = false;
        _Enqueue(msg);
        break;
    case GameNotice::Surrendered:
        if (const auto player = Playback::SourceOf(msg))
            _ShowSurrender(player->m_iSeatIndex);
        break;
    case GameNotice::BuffsEnd:
        // Behind the results that came before it, which may give those buffs.
        _Enqueue(msg);
        break;
    case GameNotice::PlaceSwapped:
        _OnPlaceSwapped(msg);
        break;
    default:
        break;
    }
}

void GameController::_OnFirstMove(const packetw2c_game_op_notify& msg)
{
    // Without a known player nothing is changed, and the status stays as it was.
    const auto first = Playback::SourceOf(msg);
    if (!first)
        return;
    Log::Info("游戏开始 开始走棋");
    // A selection that is still held here is a drag from the placement. It ends before the turn is
    // given out and the status changes.
    if (m_CurSelectCell)
        _EndDrag();

    GameManager& game = GameManager::Instance();
    // The seat has to be stored first, because IsMyTurn compares it with the local player's seat.
    game.SetCurPlayer(first->m_iSeatIndex);
    if (game.IsMyTurn())
        _OnShowOperation();
    Playback::StoreTimes(msg.srcplayer());
    // From the 0 that ClearGameData leaves, the count becomes 1 with the first turn. Unlike
    // CountRound, this sends no TypeEvent_RoundChange.
    AddSaturating(game.m_iRoundCount, 1);
    // The status comes last, so that listeners to its broadcast find the current player, the times
    // and the round count already set.
    game.OnGameStatusChange(GameStatus::stat_Gameing);
}

void GameController::_OnPlaceSwapped(const packetw2c_game_op_notify& msg)
{
    // The size is tested before any coordinate is read. With fewer than two, chess is null and the
    // condition below stops before it reaches path(1).
    const Ref<ChessCell> chess = msg.path_size() >= 2 ? Playback::ChessAt(msg.path(0)) : nullptr;
    if (!chess || !Playback::TileAt(msg.path(1)))
    {
        Log::Warning("A placement swap names no piece or no tile");
        return;
    }
    m_Grid()->SwapChess(*chess, ToPieceIndex(msg.path(1)));
    _EndDrag();
    GuideHooks::OnPlaceSwapped();
}

void GameController::_OnMessage_GameOpRep(const packetw2c_game_op_rep& msg)
{
    const bool isRefused = IsErrorResult(msg.result());
    // A swap that is refused with GameState gets no notice on the screen; other refusals do.
    const bool isLateSwap = msg.optype() == GameOp::PlaceSwap && msg.result() == ResultCode::GameState;
    if (isRefused && !isLateSwap)
        _ShowNotice(Const::GetErrorStr(msg.result()));

    switch (msg.optype())
    {
    case GameOp::PlaceSwap:
        // Once the turns have begun, the piece is back already and the selection is no drag.
        if (isRefused && GameManager::Instance().m_GameStatus == GameStatus::stat_PutChess)
            _EndDrag();
        break;
    case GameOp::Move:
        // After a failed move the server is asked for its positions. The answer comes back through
        // this same method as QueryPositions and is compared with the local grid there.
        if (msg.result() != ResultCode::Success)
            SendGameOp(GameOp::QueryPositions);
        break;
    case GameOp::QueryPositions:
        // While a result is being shown, as after a double click on a tile, the board is behind on purpose.
        if (IsIdle())
            for (const GameScenePlayer& record : msg.playerlist())
                CheckPositions(*m_Grid(), record);
        break;
    case GameOp::Surrender:
        if (msg.result() == ResultCode::Success)
            _ShowSurrender(LocalPlayer().m_iSeatIndex);
        break;
    default:
        break;
    }
}

void GameController::_OnMessage_UseSkillRep(const packetw2c_use_skill_rep& msg)
{
    Log::Info("packetw2c_use_skill_rep result:{0}", msg.result());
    if (_AcceptResult(msg.result()))
        _Enqueue(msg);
}

void GameController::_OnMessage_UseItemRep(const packetw2c_use_item_rep& msg)
{
    Log::Info("packetw2c_use_item_rep result:{0}", msg.result());
    if (_AcceptResult(msg.result()))
        _Enqueue(msg);
}

// Opens the gate for board clicks whether or not the request succeeded, since a refusal would
// otherwise leave the board waiting. True, which lets the reply into the queue, is returned for
// Success alone.
bool GameController::_AcceptResult(int result)
{
    GameManager::Instance().m_isWaitReply = false;
    if (result != ResultCode::Success)
        _ShowNotice(Const::GetErrorStr(result));
    return result == ResultCode::Success;
}

bool GameController::_IsBoardFree()
{
    return GameManager::Instance().m_isAnimation <= 0 && m_Grid();
}

// A waiting balance does not count as work for the board: with a free board, a queue of just a
// balance is idle, while a move followed by a balance is not. An empty queue is idle too.
bool GameController::IsIdle() const
{
    return _IsBoardFree() &&
           std::ranges::all_of(m_ResultMsgList, [](const auto& waiting) { return IsBalance(waiting); });
}

// Copies the message, because the queued result may be played long after the handler has returned.
// It then tries to play at once, so with a free board and an empty queue the result starts within
// this call.
template <class Message>
void GameController::_Enqueue(const Message& msg)
{
    m_ResultMsgList.push_back(std::make_shared<const Message>(msg));
    _OnAnimationEnd();
}

// Plays from the front until a result has to wait. With m_isAnimation at 1 and a queue of
// BuffsEnd, Moved, the first is played and the second stays. In the order Moved, BuffsEnd both
// stay, because only the front is looked at.
void GameController::_OnAnimationEnd()
{
    while (!m_ResultMsgList.empty() && _PlayNextResult())
    {
    }
    _EndWithoutBoard();
}

// Strictly in the order of arrival. Ended buffs need no timeline, and the end of the match needs no board.
bool GameController::_PlayNextResult()
{
    // A copy that keeps the message alive after pop_front has destroyed the queue's own entry.
    const WaitingResult next = m_ResultMsgList.front();
    const int notice = NoticeKind(next);
    if (notice != GameNotice::BuffsEnd && GameManager::Instance().m_isAnimation > 0)
        return false;
    // Skills, items and moves stay at the front until there is a grid to show them on.
    if ((notice == 0 || notice == GameNotice::Moved) && !m_Grid())
        return false;
    // The entry leaves the queue before its handler runs, so a nested call that looks at the queue
    // cannot play it a second time.
    m_ResultMsgList.pop_front();

    // Of the notices, only Balance, Moved and BuffsEnd are enqueued, so the last branch is left
    // with BuffsEnd. Another kind passed to _Enqueue would need a branch of its own here.
    if (const auto* skill = std::get_if<std::shared_ptr<const packetw2c_use_skill_rep>>(&next))
        _OnHandleUseSkill(**skill);
    else if (const auto* item = std::get_if<std::shared_ptr<const packetw2c_use_item_rep>>(&next))
        _OnHandleUseItem(**item);
    else if (notice == GameNotice::Moved)
        _OnHandleMoveMsg(*std::get<Notice>(next));
    else if (notice == GameNotice::Balance)
        StartRoutine(BalanceTimer(*std::get<Notice>(next)));
    else
        Playback::EndBuffs(*std::get<Notice>(next));
    return true;
}

// Keeps a waiting balance, so that the match can still end after its other results have been
// dropped.
void GameController::_ForgetWaitingResults()
{
    std::erase_if(m_ResultMsgList, [](const WaitingResult& waiting) { return !IsBalance(waiting); });
}

// A match whose map cannot be loaded can show none of its results, but still ends.
void GameController::_EndWithoutBoard()
{
    if (m_Grid() || GameManager::Instance().m_isAnimation > 0)
        return;
    // A balance may stand behind results that cannot play without a grid, so it is picked out of
    // turn. From Moved, Balance the balance starts and the move stays in the queue.
    for (auto waiting = m_ResultMsgList.begin(); waiting != m_ResultMsgList.end();)
    {
        if (!IsBalance(*waiting))
        {
            ++waiting;
            continue;
        }
        // Holds the notice by a pointer of its own, because the erase below destroys the entry.
        // The iterator that erase returns carries the loop on.
        const Notice balance = std::get<Notice>(*waiting);
        waiting = m_ResultMsgList.erase(waiting);
        StartRoutine(BalanceTimer(*balance));
    }
}

} // namespace hexleap
