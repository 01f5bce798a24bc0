// The pointer on the board: dragging pieces into place, and selecting and moving them.
#include "match/GameController.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "engine/core/Service.h"
#include "engine/render/Input.h"
#include "engine/ui/UI.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "match/BoardPicking.h"
#include "match/CameraController.h"
#include "match/GameManager.h"
#include "match/GuideHooks.h"
#include "online/net/Requests.h"

namespace hexleap
{
namespace
{

constexpr float RayReach = 100;
// From a piece's feet to its origin.
constexpr Vec3 DragLift{0, 0.55f, 0};

} // namespace

// A press is handled in either phase, but without one there is work only while a piece is being
// dragged into place. What the pointer hits then decides between drop, drag, placement and play.
void GameController::OnUpdate()
{
    const GameManager& game = GameManager::Instance();
    const Input& input = Service<Input>();
    const bool isPlacing = game.m_GameStatus == GameStatus::stat_PutChess;
    // During placement the selected cell is the piece in hand. While an answer is awaited it no
    // longer follows the pointer.
    const bool isDragging = isPlacing && m_CurSelectCell && !game.m_isWaitReply;
    if ((!input.WentDown() && !isDragging) || _IsInputBlocked())
        return;

    // Pieces are tested only on a press. During a drag the ray must pass through the piece in hand
    // to find the tile beneath it.
    const uint32_t layers = Layer::Mask(m_iBoardLayer_) | (input.WentDown() ? Layer::Mask(m_iChessLayer_) : 0);
    const auto hit = PickUnderPointer(game.m_CurCamera, RayReach, layers);
    // With nothing under the pointer a dragged piece stays where it last was.
    if (!hit)
        return;
    if (input.WentUp())
        _DropChess(*hit);
    else if (!input.WentDown())
        _DragChess(*hit);
    else if (isPlacing)
        _OnPlacementPress(*hit);
    else if (game.m_GameStatus == GameStatus::stat_Gameing)
        _OnPlayPress(*hit);
}

// Blocks presses and drags alike while the board is busy, while the UI has the pointer, or while
// the camera is being dragged.
bool GameController::_IsInputBlocked() const
{
    return !_IsBoardFree() || UI::CatchesPointerAt(Service<Input>().PointerPosition()) ||
           (m_CameraController && m_CameraController->IsDragingCamera());
}

void GameController::_OnPlacementPress(const BoardHit& hit)
{
    // A piece in hand, an open request or the tutorial's restriction each rule out picking up
    // another piece.
    if (GameManager::Instance().m_isWaitReply || !hit.chess || m_CurSelectCell ||
        !GuideHooks::AllowsChess(hit.chess->GetIndex()))
        return;
    if (hit.chess->IsMyChess())
        m_CurSelectCell = hit.chess;
    else
        hit.chess->Unable();
}

void GameController::_DragChess(const BoardHit& hit)
{
    m_CurSelectCell->GetNode().SetPosition(hit.point + DragLift);
    // The highlight is rebuilt only when the pointer reaches a tile that is not lit yet. Off the
    // tiles, the last one stays lit.
    if (!hit.tile || _IsHighlighted(hit))
        return;
    ClearHighlights();
    AddHighlight(*hit.tile, BoardCell::NoCost);
    ShowHighlights();
}

void GameController::_DropChess(const BoardHit& hit)
{
    const Int3 from = m_CurSelectCell->GetIndex();
    // Without a tile the target becomes the piece's own tile. The first test below is then true,
    // which ends the condition before hit.tile is read.
    const Int3 to = hit.tile ? hit.tile->GetIndex() : TileIndex(from);
    if (to == TileIndex(from) || hit.tile->GetTeam() != m_CurSelectCell->GetTeam() || !GuideHooks::AllowsTile(to))
    {
        // A drop on its own tile, on another team's tile or on one the tutorial forbids sends
        // nothing and puts the piece back.
        _EndDrag();
        return;
    }
    // The piece stays where it was dropped until the server has answered.
    Log::Info("交换棋子位置 {0}{1} {2}{3}", from.x, from.z, to.x, to.z);
    SendGamePath(GameOp::PlaceSwap, {from, to});
    // Stops OnUpdate from dragging and refuses new placement presses until the flag is cleared.
    GameManager::Instance().m_isWaitReply = true;
}

void GameController::_EndDrag()
{
    ClearHighlights();
    // The exchange empties the selection before the piece is reset, and does nothing more if no
    // piece was held.
    if (const Ref<ChessCell> chess = std::exchange(m_CurSelectCell, nullptr))
        chess->ResetTransform();
    GameManager::Instance().m_isWaitReply = false;
}

// Aiming has precedence: a skill first, then an item. Only without either does a press select a
// piece or, on a reachable tile, ask for a move.
void GameController::_OnPlayPress(const BoardHit& hit)
{
    if (m_CurSkillCFG_)
        _OnSkillTargetClick(hit);
    else if (m_CurItemStep.cfg)
        _OnItemTargetClick(hit);
    else if (hit.chess)
    {
        // Pressing the selected piece again changes nothing, so its highlights are not computed
        // anew.
        if (hit.chess == m_CurSelectCell || !GuideHooks::AllowsChess(hit.chess->GetIndex()))
            return;
        GuideHooks::OnChessPressed(*this);
        _OnSelectChess(hit.chess);
    }
    else if (hit.tile && m_JumpPath.contains(hit.tile->GetIndex()))
        _RequestMove(*hit.tile);
}

// Sends the whole path to the tile and moves nothing locally; the piece moves when the server's
// result is played.
void GameController::_RequestMove(const BoardCell& tile) const
{
    if (GameManager::Instance().m_isWaitReply)
        return;
    if (!m_CurSelectCell)
        Log::Error("m_CurSelectCell == null");
    else if (GuideHooks::AllowsTile(tile.GetIndex()))
        SendGamePath(GameOp::Move, GetMovePath(tile.GetIndex()));
}

void GameController::_OnSelectChess(Ref<ChessCell> chess)
{
    // While an item with two targets is being aimed, the press is used up as its first target and
    // must not also start a move.
    if (!chess || _ChooseFirstTarget(*chess))
        return;

    const bool isMyTurn = GameManager::Instance().IsMyTurn();
    // All three conditions must hold. An own piece that cannot move during the player's turn gets
    // no notice, only the reaction at the end.
    if (isMyTurn && chess->IsMyChess() && chess->CanMove())
    {
        _Select(*chess);
        _ShowSkillsOf(chess);
        _FindReach(chess->m_iCurVit);
        ShowHighlights();
        return;
    }
    if (!isMyTurn)
        _ShowNotice(Const::NoticeText::Notice_NotMyRound);
    else if (!chess->IsMyChess())
        _ShowNotice(Const::NoticeText::Notice_MoveOtherCell);
    chess->Unable();
}

void GameController::_Select(ChessCell& chess)
{
    // The old selection is cleared before the new one is set, since clearing looks at the current
    // selection to decide whether to hide its skills.
    ClearChessEffect(true);
    m_CurSelectCell = &chess;
    chess.SetSelect(true);
}

// Needs a selected piece, which it dereferences. Old highlights go first, so that tiles reached on
// another vitality do not remain.
void GameController::_FindReach(int vitality)
{
    ClearHighlights();
    GameLogic::GetBoardCanMove(*this, *m_CurSelectCell, vitality);
}

void GameController::ClearChessEffect(bool SaveChess)
{
    // Read before the base class clears, because the selection may be gone afterwards. The skills
    // are hidden only if there was a selection.
    const bool hadSelection = static_cast<bool>(m_CurSelectCell);
    BoardController::ClearChessEffect(SaveChess);
    if (hadSelection)
        _ShowSkillsOf(nullptr);
}

} // namespace hexleap
