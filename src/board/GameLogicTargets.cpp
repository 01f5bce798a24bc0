// What items and skills may be aimed at. A gate and its finder share one test, so that they cannot disagree.
#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "board/ReachSearch.h"
#include "framework/Const.h"
#include "framework/config/MatchRows.h"
#include "framework/kinds/Terrain.h"
#include "framework/kinds/UseItemCheck.h"
#include "framework/kinds/UseSkillCheck.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"

#include <algorithm>

namespace hexleap::GameLogic
{
namespace
{

// The items and skills that have a condition on the board.
constexpr int ShiftItem = 10001;
constexpr int SwapItem = 10002;
constexpr int StormItem = 10003;
constexpr int VortexItem = 10005;
constexpr int EarthSkill = 100;
constexpr int BushSkill = 101;
constexpr int MountainSkill = 102;
constexpr int GlideSkill = 103;

// Counted as Distance counts, so a partner two cells away is still in range.
constexpr int SwapRange = 2;

using Tiles = std::vector<Ref<BoardCell>>;

// The tiles under the pieces that pass `test(chess, tile)`; none while there is no board.
template <class Test>
Tiles TilesUnderPieces(Test test)
{
    Tiles tiles;
    if (const Ref<Grid3D> grid = BoardController::m_Grid())
        for (const auto& [index, chess] : grid->GetChessEnumerator())
            if (const Ref<BoardCell> tile = grid->GetTile(index); tile && test(*chess, *tile))
                tiles.push_back(tile);
    return tiles;
}

// The neighbours that hold no piece and no score.
Tiles FreeNeighbours(const Grid3D& grid, Int3 index)
{
    Tiles tiles;
    for (const Int3 direction : Const::Directions)
        if (const auto tile = grid.GetTile(index + direction); tile && tile->GetScore() == 0)
            if (!grid.GetChess(index + direction))
                tiles.push_back(tile);
    return tiles;
}

// Steps between two cells of the hexagonal grid, whose x and z axes are oblique. An offset of (1,
// -1) in x and z gives max(1, 1, 0) = 1, a neighbour, while (1, 1) gives max(1, 1, 2) = 2.
int Distance(Int3 from, Int3 to)
{
    const Int3 d = to - from;
    return std::max({std::abs(d.x), std::abs(d.z), std::abs(d.x + d.z)});
}

Tiles SwapPartners(const Grid3D& grid, Int3 start, int maxStep)
{
    Tiles tiles;
    for (const auto& [index, chess] : grid.GetChessEnumerator())
    {
        const Ref<BoardCell> tile = grid.GetTile(index);
        const int distance = Distance(start, index);
        // The lower bound leaves out a piece on the start cell itself, so a maxStep of 0 finds
        // nothing.
        if (distance >= 1 && distance <= maxStep && chess->IsEnemyChess())
            if (tile && tile->GetScore() == 0 && !tile->HasEnemyFrog())
                tiles.push_back(tile);
    }
    return tiles;
}

// Whether the ring around that cell has two tiles without fog, and a piece on one such tile.
bool CanTurnRing(const Grid3D& grid, Int3 center)
{
    int clear = 0;
    bool hasPiece = false;
    for (const Int3 direction : Const::Directions)
    {
        // Cells off the board and tiles in fog count for nothing, and a piece on a fogged tile
        // does not help: two clear tiles with the only piece in fog give false.
        if (const Ref<BoardCell> tile = grid.GetTile(center + direction); tile && !tile->HasFrog())
        {
            ++clear;
            hasPiece = hasPiece || grid.GetChess(center + direction);
        }
    }
    return clear >= 2 && hasPiece;
}

// CheckCanUse10001 asks whether this list is empty, and GetAnyChessWithOutScoreBoard marks it, so
// a change to the test reaches both. Pieces of either side qualify, but not neutral ones.
Tiles ShiftTargets()
{
    return TilesUnderPieces(
        [](const ChessCell& chess, const BoardCell& tile) { return !chess.IsNeutralChess() && tile.GetScore() == 0; });
}

Tiles SwapTargets()
{
    return TilesUnderPieces([](const ChessCell& chess, const BoardCell& tile) {
        // The grid is dereferenced without a check because TilesUnderPieces runs the test only
        // while there is a board. A piece of one's own counts only if SwapPartners finds it an
        // enemy within SwapRange.
        return chess.IsMyChess() && !tile.HasMyFrog() && tile.GetScore() == 0 &&
               CheckAnyChessInNStep(*BoardController::m_Grid(), chess.GetIndex(), SwapRange);
    });
}

Tiles StormTargets()
{
    return TilesUnderPieces(
        [](const ChessCell& chess, const BoardCell& tile) { return chess.IsEnemyChess() && tile.GetScore() == 0; });
}

// A tile may come more than once.
Tiles VortexTargets()
{
    Tiles centers;
    // A ring that can turn needs a piece on a clear tile, so the search starts from such pieces
    // and tries the cells around them as centres, not the whole board. Two pieces beside one
    // centre add it twice. Without a board the outer loop is empty, so `grid` is not used.
    const Ref<Grid3D> grid = BoardController::m_Grid();
    for (const auto& under : TilesUnderPieces([](const ChessCell&, const BoardCell& tile) { return !tile.HasFrog(); }))
        for (const Int3 direction : Const::Directions)
            if (const Int3 center = under->GetIndex() + direction; grid->GetTile(center) && CanTurnRing(*grid, center))
                centers.push_back(grid->GetTile(center));
    return centers;
}

// Items and skills number these two outcomes alike.
int Verdict(bool satisfied)
{
    return satisfied ? UseItemCheck::UseItem_Access : UseItemCheck::UseItem_CondNotSatisfy;
}

int CheckCompanionOn(int terrain, const ChessCell& user)
{
    const Tiles tiles = TilesUnderPieces([&](const ChessCell& chess, const BoardCell& tile) {
        // The user is told apart by address, so standing on the terrain oneself is not enough.
        // Teams are compared with the user's, whichever side is local.
        return &chess != &user && chess.m_iTeam == user.m_iTeam && tile.GetCfg() == terrain;
    });
    return Verdict(!tiles.empty());
}

void Mark(BoardController& gctr, const Tiles& tiles, int cost = BoardCell::NoCost)
{
    // Earlier highlights are not cleared here, and ShowHighlights is called even for an empty
    // list.
    for (const Ref<BoardCell>& tile : tiles)
        gctr.AddHighlight(*tile, cost);
    gctr.ShowHighlights();
}

} // namespace

int CheckCanUseItem(const M_ItemFunctionCFG& itemCFG)
{
    // The order of the tests decides which reason is given: an item that is cooling down and also
    // out of stock reports the cooldown. The board is looked at last, when nothing about the
    // player stands in the way.
    const PlayerData& player = LocalPlayer();
    if (const auto cold = player.m_ItemCold.find(itemCFG.ID); cold != player.m_ItemCold.end() && cold->second > 0)
        return UseItemCheck::UseItem_InCold;
    if (player.m_hasUseItem)
        return UseItemCheck::UseItem_Used;
    const auto held = player.m_ItemList.find(itemCFG.ID);
    if (held == player.m_ItemList.end() || held->second->m_iItemCount <= 0)
        return UseItemCheck::UseItem_NotEnough;

    switch (itemCFG.ID)
    {
    case ShiftItem:
        return CheckCanUse10001();
    case SwapItem:
        return CheckCanUse10002();
    case StormItem:
        return CheckCanUse10003();
    case VortexItem:
        return CheckCanUse10005();
    default:
        return UseItemCheck::UseItem_Access;
    }
}

int CheckCanUse10001()
{
    return Verdict(!ShiftTargets().empty());
}

int CheckCanUse10002()
{
    return Verdict(!SwapTargets().empty());
}

int CheckCanUse10003()
{
    return Verdict(!StormTargets().empty());
}

int CheckCanUse10005()
{
    return Verdict(!VortexTargets().empty());
}

int CheckCanUseSkill(const M_ChessSkillCFG& skillCfg, const ChessCell& chessCell)
{
    // The first failure is the one reported here too. With no current player the test for a used
    // skill is passed over, not failed.
    if (const auto& player = GameManager::Instance().m_CurPlayer; player && player->m_hasUseSkill)
        return UseSkillCheck::UseItem_Used;
    if (!chessCell.CanMove())
        return UseSkillCheck::UseItem_MoveLimit;
    // Just enough will do: with a CondForce of 3, an m_iCurVit of 3 passes and 2 does not.
    if (chessCell.m_iCurVit < skillCfg.CondForce)
        return UseSkillCheck::UseItem_NotEnough;

    switch (skillCfg.ID)
    {
    case EarthSkill:
        return CheckHasChessOnEarth(chessCell);
    case BushSkill:
        return CheckHasChessOnBush(chessCell);
    case MountainSkill:
        return CheckHasChessOnMoutain(chessCell);
    case GlideSkill:
        return CheckHasChessCanMoveAround(chessCell);
    default:
        return UseSkillCheck::UseItem_Access;
    }
}

int CheckHasChessOnEarth(const ChessCell& chessCell)
{
    return CheckCompanionOn(Terrain::Earth, chessCell);
}

int CheckHasChessOnBush(const ChessCell& chessCell)
{
    return CheckCompanionOn(Terrain::Bush, chessCell);
}

int CheckHasChessOnMoutain(const ChessCell& chessCell)
{
    return CheckCompanionOn(Terrain::Mountain, chessCell);
}

int CheckHasChessCanMoveAround(const ChessCell& cell)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    const Ref<BoardCell> own = grid ? grid->GetTile(cell.GetIndex()) : nullptr;
    // `own` is null when there is no grid, so the short circuit also keeps `*grid` from being used
    // then. The piece's own tile must be without score as well as the neighbour.
    return Verdict(own && own->GetScore() == 0 && !FreeNeighbours(*grid, cell.GetIndex()).empty());
}

bool CheckAnyChessInNStep(const Grid3D& grid, Int3 startVec, int maxStep)
{
    return !SwapPartners(grid, startVec, maxStep).empty();
}

void GetEmptyBoardWithoutScore(BoardController& gctr)
{
    Tiles tiles;
    // Walks the tiles, not the pieces, as the wanted ones are empty. Decorations are not in this
    // enumeration.
    if (const Ref<Grid3D> grid = BoardController::m_Grid())
        for (const auto& [index, tile] : grid->GetBoardEnumerator())
            if (tile->GetScore() == 0 && !tile->HasFrog() && !grid->GetChess(index))
                tiles.push_back(tile);
    Mark(gctr, tiles);
}

void GetAnyChessWithOutScoreBoard(BoardController& gctr)
{
    Mark(gctr, ShiftTargets());
}

void GetEnemyChessWithOutScore(BoardController& gctr)
{
    Mark(gctr, StormTargets());
}

void GetEnemyChess(BoardController& gctr)
{
    Mark(gctr, TilesUnderPieces([](const ChessCell& chess, const BoardCell&) { return chess.IsEnemyChess(); }));
}

void GetSelfChess(BoardController& gctr)
{
    Mark(gctr, TilesUnderPieces([](const ChessCell& chess, const BoardCell&) { return chess.IsMyChess(); }));
}

void GetChessAvailableBy10002(BoardController& gctr)
{
    Mark(gctr, SwapTargets());
}

void GetAnyBoardRoundChess(BoardController& gctr)
{
    Mark(gctr, VortexTargets());
}

void GetNeighbourEmptyBoardWithOutScore(BoardController& gctr)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    const Ref<ChessCell> chess = gctr.m_CurSelectCell;
    if (!grid || !chess)
        return;
    Tiles tiles = FreeNeighbours(*grid, chess->GetIndex());
    // FreeNeighbours knows no team; this drops the tiles that the selected piece's team cannot
    // move onto.
    std::erase_if(tiles, [&](const Ref<BoardCell>& tile) { return !tile->CanMove(chess->m_iTeam); });
    // The highlights carry cost 0, where the other callers of Mark leave it at NoCost.
    Mark(gctr, tiles, 0);
}

void GetAnyChessInNStep(BoardController& gctr, Int3 startVec, int maxStep)
{
    if (const Ref<Grid3D> grid = BoardController::m_Grid(); grid && gctr.m_CurSelectCell)
        Mark(gctr, SwapPartners(*grid, startVec, maxStep));
}

void GetCollideDirection(BoardController& gctr)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    if (!grid || !gctr.m_CurSelectCell)
        return;
    gctr.ClearHighlights();
    for (const Int3 direction : Const::Directions)
    {
        // Each line runs until no tile is registered, or to the first piece, whose own tile is
        // included. With a piece three cells away, cells one to three are highlighted and those
        // behind it are not.
        for (Int3 at = gctr.m_CurSelectCell->GetIndex() + direction; grid->GetTile(at); at = at + direction)
        {
            gctr.AddHighlight(*grid->GetTile(at), BoardCell::NoCost);
            if (grid->GetChess(at))
                break;
        }
    }
}

void GetBoardCanMove(BoardController& gctr, const ChessCell& srcChess, int Vit)
{
    // The budget is passed apart from the piece, so a caller can ask about another than its
    // m_iCurVit. Without a board nothing is searched.
    if (const Ref<Grid3D> grid = BoardController::m_Grid())
        ReachSearch(*grid, srcChess).Run(Vit, gctr);
}

} // namespace hexleap::GameLogic
