// Selecting, moving and aiming on the test bench.
#include "editor/TestManager.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "editor/UIBattleTest.h"
#include "engine/core/Service.h"
#include "engine/render/Input.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/config/MatchRows.h"
#include "framework/kinds/ItemFunctionType.h"
#include "framework/kinds/SkillTargetType.h"
#include "framework/utility/Controls.h"
#include "match/BoardPicking.h"

namespace hexleap
{
namespace
{

constexpr float PickReach = 999;

bool HasPreview(const M_ItemFunctionCFG& item)
{
    return item.Function >= ItemFunctionType::Select_Neighbour_Empty_Board &&
           item.Function <= ItemFunctionType::Select_Any_Board_RoundChess;
}

} // namespace

void TestManager::OnUpdate()
{
    // The panels may lie over the board, and a press on them must not move a piece.
    if (!Service<Input>().WentDown() || Utility::IsOverUI())
        return;
    const auto hit = PickUnderPointer(curCamera, PickReach);
    if (!hit)
        return;
    if (hit->tile)
        _MoveTo(*hit->tile);
    else if (hit->chess && !hit->chess->IsSelect()) // one that was refused may be tried again
    {
        if (m_CurSelectCell)
            m_CurSelectCell->SetSelect(false);
        m_CurSelectCell = hit->chess;
        OnSelectBall(hit->chess);
    }
}

void TestManager::_MoveTo(const BoardCell& tile)
{
    const std::vector<Int3> path = GetMovePath(tile.GetIndex());
    if (path.empty())
        return;
    GameLogic::MoveChessByPath(*this, path, NoSeat, 0, 0);
    ClearChessEffect(true);
    // Which items have a target depends on where the pieces stand.
    uIBattleTest->UpdateItemBtn();
}

bool TestManager::IsMyChess(const ChessCell& chess) const
{
    return chess.GetTeam() == GameLogic::Seat2Team(curIndex);
}

Vec3 TestManager::GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end)
{
    return GameLogic::_GetBezierPoint(t, start, center, end);
}

void TestManager::OnSelectBall(Ref<ChessCell> chess)
{
    if (!chess || _ChooseFirstTarget(*chess))
        return;
    if (IsMyChess(*chess) && chess->CanMove())
    {
        _Select(*chess);
        if (uIBattleTest)
            uIBattleTest->OnSelectChess(chess);
        _FindReach(chess->m_iCurVit);
        ShowHighlights();
        return;
    }
    if (IsMyChess(*chess))
        chess->Unable();
    // They are another piece's, and this one must not travel along them.
    if (!m_JumpPath.empty())
        ClearHighlights();
}

void TestManager::_AddEventListener()
{
    _RemoveEventListener();
    Messenger::AddListener(EventName::OnUseSkill, *this, &TestManager::_OnUseSkill);
    Messenger::AddListener(EventName::OnUseItem, *this, &TestManager::_OnUseItem);
}

void TestManager::_RemoveEventListener()
{
    Messenger::RemoveListener(EventName::OnUseSkill, *this);
    Messenger::RemoveListener(EventName::OnUseItem, *this);
}

void TestManager::_OnUseSkill(const M_ChessSkillCFG* skillCFG, int /*param*/)
{
    const Ref<ChessCell> chess = m_CurSelectCell;
    if (!skillCFG)
    {
        ClearChessEffect(true);
        OnSelectBall(chess);
        return;
    }
    // After a refused piece the panel still lists the skills of the one before.
    if (!chess || !chess->IsSelect())
        return;

    m_CurItemStep.cfg = nullptr;
    if (skillCFG->TargetType == SkillTargetType::Select_Board_CanMoveWithoutCost)
    {
        _FindReach(UnlimitedVit);
        ShowHighlights();
    }
    else if (skillCFG->TargetType == SkillTargetType::Select_Direction)
    {
        GameLogic::GetCollideDirection(*this);
        ShowHighlights(skillCFG->UseCostForce);
    }
}

void TestManager::_OnUseItem(const M_ItemFunctionCFG* funcData, int /*param*/)
{
    if (!funcData)
    {
        ClearChessEffect(false);
        m_CurItemStep = {};
        OnSelectBall(m_LastSelectCell);
    }
    else if (HasPreview(*funcData))
        _AimItem(*funcData);
    else
    {
        ClearChessEffect(true);
        m_CurItemStep = {funcData};
        Log::Error("Error ItemFunc {0}", funcData->Function);
    }
}

} // namespace hexleap
