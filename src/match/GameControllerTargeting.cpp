// Aiming a skill or an item: the targets that are shown, and the press that sends the request.
#include "match/GameController.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/config/MatchRows.h"
#include "framework/kinds/ItemFunctionType.h"
#include "framework/kinds/SkillTargetType.h"
#include "match/BoardPicking.h"
#include "match/GuideHooks.h"
#include "match/Playback.h"
#include "online/net/Requests.h"

namespace hexleap
{
namespace
{

// The value of Step while a two-target item waits for its piece. _ChooseFirstTarget raises it to
// 2, and items with one target stay at 0.
constexpr int AwaitingFirstTarget = 1;
constexpr int SwapSteps = 2;

// Accepts null and answers false, so it can be asked while no item is being aimed.
bool HasTwoTargets(const M_ItemFunctionCFG* item)
{
    return item && (item->Function == ItemFunctionType::Select_Neighbour_Empty_Board ||
                    item->Function == ItemFunctionType::Select_Self_And_Other_Chess);
}

void UseItemOn(const char* logLine, int itemId, const ChessCell& chess)
{
    Log::Info(logLine, itemId);
    SendUseItem(itemId, chess.GetUID());
}

// Names tiles by their index, where UseItemOn names a piece by its UID. The second tile stays
// empty for items with a single target.
void UseItemAt(const char* logLine, int itemId, Int3 src, std::optional<Int3> dst = {})
{
    Log::Info(logLine, itemId);
    SendUseItemAt(itemId, src, dst);
}

} // namespace

// Null means that the aim is cancelled: the highlights go and the piece is selected again as
// without a skill. Otherwise the skill becomes the current one and its targets are lit, for the
// two target types handled below.
void GameController::_OnUseSkill(const M_ChessSkillCFG* skillCFG, int /*param*/)
{
    // A Ref of its own, so that the cancelling branch can still select the piece after
    // ClearChessEffect.
    const Ref<ChessCell> chess = m_CurSelectCell;
    if (!skillCFG)
    {
        ClearChessEffect(true);
        m_CurSkillCFG_ = nullptr;
        _OnSelectChess(chess);
        return;
    }
    if (!chess)
        return;

    m_CurSkillCFG_ = skillCFG;
    // A skill and an item are never aimed together: choosing one drops the other, here and in
    // _OnUseItem.
    m_CurItemStep.cfg = nullptr;
    if (skillCFG->TargetType == SkillTargetType::Select_Direction)
    {
        GameLogic::GetCollideDirection(*this);
        ShowHighlights(skillCFG->UseCostForce);
    }
    else if (skillCFG->TargetType == SkillTargetType::Select_Board_CanMoveWithoutCost)
    {
        // The reach is searched without a limit on vit, and the highlights are shown with a cost
        // of 0.
        _FindReach(UnlimitedVit);
        ShowHighlights(0);
    }
}

void GameController::_OnUseItem(const M_ItemFunctionCFG* funcData, int /*param*/)
{
    if (!funcData)
    {
        ClearChessEffect(false);
        m_CurItemStep = {};
        _OnSelectChess(m_LastSelectCell);
        return;
    }
    m_CurSkillCFG_ = nullptr;
    SwitchCameraTarget(nullptr);
    if (funcData->Function == ItemFunctionType::Select_Self_Chess)
        GuideHooks::OnFoodChosen();
    _AimItem(*funcData);
}

// Also called by _ResumeTurn to work out the targets anew after a timeline. It starts over at the
// first step, so a first target that was already chosen has to be chosen again.
void GameController::_AimItem(const M_ItemFunctionCFG& funcData)
{
    ClearChessEffect(true);
    m_CurItemStep = {&funcData, HasTwoTargets(&funcData) ? AwaitingFirstTarget : 0};
    switch (funcData.Function)
    {
    case ItemFunctionType::Select_Empty_Board_WitoutScore:
        return GameLogic::GetEmptyBoardWithoutScore(*this);
    case ItemFunctionType::Select_Neighbour_Empty_Board:
        return GameLogic::GetAnyChessWithOutScoreBoard(*this);
    case ItemFunctionType::Select_Self_And_Other_Chess:
        return GameLogic::GetChessAvailableBy10002(*this);
    case ItemFunctionType::Select_Empty_Chess_WithoutScore:
        return GameLogic::GetEnemyChessWithOutScore(*this);
    case ItemFunctionType::Select_Self_Chess:
        return GameLogic::GetSelfChess(*this);
    case ItemFunctionType::Select_Any_Board_RoundChess:
        return GameLogic::GetAnyBoardRoundChess(*this);
    case ItemFunctionType::Select_Empty_Chess:
        return GameLogic::GetEnemyChess(*this);
    default:
        Log::Error("Error ItemFunc {0}", funcData.Function);
    }
}

// False tells the caller that the press is not a first target, either because no item is being
// aimed or because the item has just one target.
bool GameController::_ChooseFirstTarget(ChessCell& chess)
{
    if (!HasTwoTargets(m_CurItemStep.cfg))
        return false;
    // The selection comes first, because the neighbour search below is given the controller but no
    // piece.
    _Select(chess);
    if (m_CurItemStep.cfg->Function == ItemFunctionType::Select_Self_And_Other_Chess)
        GameLogic::GetAnyChessInNStep(*this, chess.GetIndex(), SwapSteps);
    else
        GameLogic::GetNeighbourEmptyBoardWithOutScore(*this);
    // From 1 to 2, so _OnTwoTargetClick treats the next press as the second target.
    ++m_CurItemStep.Step;
    return true;
}

// True implies that TargetTile is not null, which the callers rely on when they read its index
// without a test of their own.
bool GameController::_IsHighlighted(const BoardHit& hit) const
{
    const Ref<BoardCell> tile = hit.TargetTile();
    return tile && m_HighLightBoards.contains(tile->GetIndex());
}

// Needs a current skill, as its row is read without a null test. A press outside the highlights
// sends nothing.
void GameController::_OnSkillTargetClick(const BoardHit& hit) const
{
    if (!m_CurSelectCell || !_IsHighlighted(hit))
        return;
    const Int3 target = hit.TargetTile()->GetIndex();
    if (m_CurSkillCFG_->TargetType == SkillTargetType::Select_Direction)
        _RequestCharge(target);
    else if (m_CurSkillCFG_->TargetType == SkillTargetType::Select_Board_CanMoveWithoutCost)
    {
        Log::Info("使用虚空前行 {0} {1}", target.x, target.z);
        SendUseSkill(m_CurSkillCFG_->ID, m_CurSelectCell->GetUID(), target.x, target.z);
    }
}

// Sends a direction instead of a tile: the step from the piece towards the target is looked up in
// DirectType, and the value found there is the parameter. A step that is not in the table is
// logged and nothing is sent.
void GameController::_RequestCharge(Int3 target) const
{
    const Int3 from = m_CurSelectCell->GetIndex();
    const Int3 step = Playback::StepTowards(from, target);
    const auto direction = Const::DirectType.find(step);
    if (direction == Const::DirectType.end())
    {
        Log::Error("Const.DirectType.ContainsKey Error {0} {1} {2}", step.x, step.y, step.z);
        return;
    }
    Log::Info("使用横冲直撞 棋子坐标:{0} {1} 冲撞方向:{2} {3} param:{4}", from.x, from.z, step.x, step.z,
              direction->second);
    SendUseSkill(m_CurSkillCFG_->ID, m_CurSelectCell->GetUID(), direction->second);
}

void GameController::_OnItemTargetClick(const BoardHit& hit)
{
    // The caller has to make sure that an item is being aimed, since cfg is read without a test.
    const int itemId = m_CurItemStep.cfg->ID;
    switch (m_CurItemStep.cfg->Function)
    {
    case ItemFunctionType::Select_Empty_Board_WitoutScore:
        if (_IsHighlighted(hit))
            UseItemAt("使用迷雾 {0}", itemId, hit.TargetTile()->GetIndex());
        break;
    case ItemFunctionType::Select_Neighbour_Empty_Board:
    case ItemFunctionType::Select_Self_And_Other_Chess:
        _OnTwoTargetClick(hit);
        break;
    case ItemFunctionType::Select_Empty_Chess_WithoutScore:
        if (hit.chess && _IsHighlighted(hit))
            UseItemOn("使用风暴来袭 {0}", itemId, *hit.chess);
        break;
    // Here the piece's side decides, not the highlight, and the guide may narrow the choice
    // further. The other branches that test a highlight accept what _AimItem has lit.
    case ItemFunctionType::Select_Self_Chess:
        if (hit.chess && hit.chess->IsMyChess() && GuideHooks::AllowsChess(hit.chess->GetIndex()))
        {
            UseItemOn("使用能量肉块 {0}", itemId, *hit.chess);
            GuideHooks::OnFoodSent();
        }
        break;
    case ItemFunctionType::Select_Any_Board_RoundChess:
        if (_IsHighlighted(hit))
            UseItemAt("使用旋涡中心 {0}", itemId, hit.TargetTile()->GetIndex());
        break;
    case ItemFunctionType::Select_Empty_Chess:
        if (hit.chess && hit.chess->IsEnemyChess())
            UseItemOn("使用冰冻 {0}", itemId, *hit.chess);
        break;
    default:
        break;
    }
}

void GameController::_OnTwoTargetClick(const BoardHit& hit)
{
    const M_ItemFunctionCFG& item = *m_CurItemStep.cfg;
    const bool awaitsFirst = m_CurItemStep.Step == AwaitingFirstTarget;
    // The first target is a piece for both kinds of item. The second is a piece for
    // Select_Self_And_Other_Chess and a tile without one for Select_Neighbour_Empty_Board. A press
    // on the wrong sort is ignored.
    const bool wantsChess = awaitsFirst || item.Function == ItemFunctionType::Select_Self_And_Other_Chess;
    if (wantsChess != static_cast<bool>(hit.chess))
        return;

    // A piece outside the highlights is told so through Unable, while an empty tile stays silent.
    // Past this test, TargetTile is known to exist.
    if (!_IsHighlighted(hit))
    {
        if (hit.chess)
            hit.chess->Unable();
    }
    else if (awaitsFirst)
        _OnSelectChess(hit.chess);
    else if (m_CurSelectCell)
        UseItemAt(wantsChess ? "使用移形换位 {0}" : "使用大挪移 {0}", item.ID, m_CurSelectCell->GetIndex(),
                  hit.TargetTile()->GetIndex());
}

} // namespace hexleap
