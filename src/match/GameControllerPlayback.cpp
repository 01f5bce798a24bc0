// One result of the server, be it a move, a skill or an item, becomes one timeline.
#include "match/GameController.h"

#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "framework/Audio.h"
#include "framework/Const.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/kinds/ItemFunctionType.h"
#include "match/AnimationManager.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/GuideHooks.h"
#include "match/Playback.h"
#include "online/net/Coords.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{

constexpr int DidNotMove = 1;

// Two coordinates are a move only if they name different tiles. A path of any other length counts
// unless it is empty, so A, B, A is a move although it ends where it began, while A, A is none.
bool CarriesMove(const RecordList<CoordChess>& path)
{
    return path.size() == 2 ? ToTileIndex(path[0]) != ToTileIndex(path[1]) : !path.empty();
}

template <class Reply>
void StoreTimesOf(const Reply& resp)
{
    if (resp.has_srcplayer())
        Playback::StoreTimes(resp.srcplayer());
    if (resp.has_nextturn())
        Playback::StoreTimes(resp.nextturn());
}

// The count is raised before the broadcast, which carries no number, so a listener that reads
// m_iRoundCount finds the new one.
void CountRound()
{
    AddSaturating(GameManager::Instance().m_iRoundCount, 1);
    Messenger::Broadcast(EventName::OnGameUIEvent, EventType::TypeEvent_RoundChange, 0, 0);
}

} // namespace

// Builds one timeline out of the path, the change of turn, the deductions and the ended buffs.
// StartAnimation opens it and _StartTimeline closes it, so whatever appends steps or end callbacks
// has to stand between the two.
void GameController::_OnHandleMoveMsg(const packetw2c_game_op_notify& resp)
{
    // Tested before anything is touched. The notice has already left the queue by now, so
    // returning here leaves it unplayed by this call.
    if (_HoldBackForGuide(resp))
        return;
    // May be null. The path is then still played, with NoSeat as its seat, but deductions, score
    // and the mover's times are skipped.
    const auto mover = Playback::SourceOf(resp);
    AnimationManager::Instance().StartAnimation();
    ClearChessEffect(true);
    _PlayPath(resp, mover ? mover->m_iSeatIndex : NoSeat);
    // SetCurPlayer belongs inside the open timeline, because it appends the vit restoring of the
    // player whose turn ends. It also has to precede _ShowOperationForTurn, which asks whose turn
    // it is.
    if (resp.has_nextplayer())
        GameManager::Instance().SetCurPlayer(resp.nextplayer().playerindex());
    _ShowOperationForTurn();
    if (mover)
    {
        Playback::Punish(*mover, resp.deductionchesslist(), false);
        Playback::StoreScore(resp.srcplayer());
        Playback::StoreTimes(resp.srcplayer());
    }
    if (resp.has_nextplayer())
        Playback::StoreTimes(resp.nextplayer());
    CountRound();
    Playback::EndBuffs(resp);
    _StartTimeline();

    if (mover && resp.srcplayer().notmovereason() == DidNotMove)
        _WarnOfNotMoving(*mover);
    GuideHooks::OnMovePlayed();
}

void GameController::_PlayPath(const packetw2c_game_op_notify& resp, int seat)
{
    // CarriesMove is false for an empty path, so path(0) is read only when it exists. The piece is
    // looked up before it moves, since path(0) names its starting tile.
    const Ref<ChessCell> chess = CarriesMove(resp.path()) ? Playback::ChessAt(resp.path(0)) : nullptr;
    if (!chess)
        return;
    const PInfo& mover = resp.srcplayer();
    GameLogic::MoveChessByPath(*this, resp.path(), seat, mover.score(), mover.costphy());
    AddSaturating(chess->m_iVitRestoreEx, mover.restorephyex());
}

void GameController::_OnHandleUseSkill(const packetw2c_use_skill_rep& resp)
{
    // The skill is no longer being aimed once its result plays, whoever used it.
    m_CurSkillCFG_ = nullptr;
    _AfterUse(EventType::TypeEvent_UseSkill);
    Audio::Instance().Play(Const::AudioName::Normal::ui_skill);
    const auto user = Playback::PlayerWithID(resp.playerid());
    if (user)
        user->m_hasUseSkill = true;
    // A skill without a row, or an unknown user, shows nothing on the board. Times and turn are
    // still taken over and the timeline is still closed, so the match goes on.
    const M_ChessSkillCFG* skill = FindRow(ExcelDataManager::ExcelM_ChessSkillCFGs(), resp.skillid());

    AnimationManager::Instance().StartAnimation();
    if (const Ref<ChessCell> chess = user && skill ? Playback::ChessOf(*user, resp.chessdyid()) : nullptr)
    {
        chess->ShowEffectText(skill->Name);
        Playback::ShowSkill(*this, *user, *chess, resp);
    }
    StoreTimesOf(resp);
    // The flag m_hasUseSkill was set above, before this call, because SetCurPlayer clears it for
    // the current player when the turn passes on.
    _HandOnTurn(resp.has_nextturn() ? &resp.nextturn() : nullptr);
    if (user)
        Playback::Punish(*user, resp.deductionchesslist(), true);
    _CloseResult(EventType::TypeEvent_UseSkill, user.get(), resp.skillid());
}

void GameController::_OnHandleUseItem(const packetw2c_use_item_rep& resp)
{
    m_CurItemStep.cfg = nullptr;
    AnimationManager::Instance().StartAnimation();
    const auto user = Playback::PlayerWithID(resp.playerid());
    if (user)
        user->m_hasUseItem = true;
    const M_ItemFunctionCFG* item = FindRow(ExcelDataManager::ExcelM_ItemFunctionCFGs(), resp.itemid());
    // The stock is touched only if the list holds the item, and before _AfterUse tells the panel.
    if (user && item && user->m_ItemList.contains(item->ID))
        user->UseItem(item->ID, 1);
    _AfterUse(EventType::TypeEvent_UseItem);

    if (user && item)
        Playback::ShowItem(*this, *user, *item, resp);
    if (item && item->Function == ItemFunctionType::Select_Self_Chess)
        GuideHooks::OnFoodPlayed();
    // While the guide runs, the times in the reply are left out; scores and the turn are still
    // taken over.
    if (!GuideHooks::IsRunning())
        StoreTimesOf(resp);
    _HandOnTurn(resp.has_nextturn() ? &resp.nextturn() : nullptr);
    if (user)
        Playback::Punish(*user, resp.deductionchesslist(), true);
    if (resp.has_srcplayer())
        Playback::StoreScore(resp.srcplayer());
    if (resp.has_opptplayer())
        Playback::StoreScore(resp.opptplayer());
    _CloseResult(EventType::TypeEvent_UseItem, user.get(), resp.itemid());
}

// Either passes the turn or resumes the present one. With the turn at seat 0, a reply that names
// seat 0, an empty seat or no next turn resumes it and counts no round. A reply that names an
// occupied seat 1 passes the turn and counts one.
void GameController::_HandOnTurn(const PInfo* nextTurn)
{
    GameManager& game = GameManager::Instance();
    // A seat that nobody holds cannot take the turn, so it stays where it is.
    if (!nextTurn || nextTurn->playerindex() == game.m_iCurRoundIndex ||
        !Playback::PlayerInSeat(nextTurn->playerindex()))
    {
        _AtTimelineEnd(&GameController::_ResumeTurn);
        return;
    }
    game.SetCurPlayer(nextTurn->playerindex());
    _ShowOperationForTurn();
    CountRound();
}

// The panel goes at once, but comes only when the board has caught up.
void GameController::_ShowOperationForTurn()
{
    // _OnShowOperation asks again whose turn it is when it runs, so a callback that runs after a
    // further change of turn hides the panel instead of showing it.
    if (GameManager::Instance().IsMyTurn())
        _AtTimelineEnd(&GameController::_OnShowOperation);
    else
        _OnShowOperation();
}

void GameController::_ResumeTurn()
{
    // Tested when the timeline ends, not when the callback was appended, as the turn may have
    // passed on in between.
    if (!GameManager::Instance().IsMyTurn())
        return;
    // The panel stays open under a skill's timeline, so an item may have been chosen for a board that has changed
    // since.
    if (const M_ItemFunctionCFG* item = m_CurItemStep.cfg)
        _AimItem(*item);
    else
        _OnSelectChess(m_LastSelectCell);
}

// The shared end of a skill or item result. An unknown user means no event, but the timeline is
// closed all the same.
void GameController::_CloseResult(EventType kind, const PlayerData* user, int rowID)
{
    ClearChessEffect(true);
    if (user)
        Messenger::Broadcast(EventName::OnGameUIEvent, kind, user->m_iSeatIndex, rowID);
    _StartTimeline();
}

void GameController::_AtTimelineEnd(void (GameController::*action)())
{
    // The callback takes a Ref to the controller, not a bare this, and tests it when it runs,
    // because the timeline may end after the controller is gone.
    AnimationManager::Instance().AppendEndCallback([self = Ref(this), action] {
        if (self)
            (*self.*action)();
    });
}

void GameController::_StartTimeline() const
{
    // Closes what StartAnimation opened, so each handler that has called StartAnimation must get
    // here.
    AnimationManager::Instance().EndAnimation();
    if (m_CameraController)
        m_CameraController->CancelDragingCamera();
}

} // namespace hexleap
