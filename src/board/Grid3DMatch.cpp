// What a match asks of the grid: moves, turn ends and checks.
#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "engine/core/Console.h"
#include "framework/kinds/Team.h"

#include <algorithm>
#include <set>

namespace hexleap
{

// Judges the list as one simultaneous move and changes nothing. An empty list passes.
bool Grid3D::_CanMove(const MoveList& moveList) const
{
    std::set<Int3> vacated;
    // Each entry must be a piece that the grid really holds at its own index, listed once. The
    // null test has to come first, as the others use the piece.
    for (const auto& [chess, target] : moveList)
        if (!chess || GetChess(chess->GetIndex()) != chess || !vacated.insert(chess->GetIndex()).second)
            return false;

    std::set<Int3> taken;
    return std::ranges::all_of(moveList, [&](const auto& move) {
        const Int3 target = move.second;
        // An occupied target is free if its occupant leaves in the same list, so A to B's cell and
        // B to A's cell both pass. This needs the complete vacated set, hence the two passes.
        const bool isFree = !GetChess(target) || vacated.contains(target);
        return target.y == PieceLayer && IsWithinBoardLimit(target) && isFree && taken.insert(target).second;
    });
}

// Expects a list that _CanMove has accepted. The map is refiled after all pieces have moved, and
// emplace would drop a piece whose new index is already filed, so the targets must be distinct.
void Grid3D::_Move(const MoveList& moveList)
{
    for (const auto& [chess, target] : moveList)
        chess->OnMove(target);
    // Filing all of them anew keeps their order, by which a rejoin tells the neutral pieces apart.
    for (const auto& [oldIndex, chess] : std::exchange(m_ChessMap_, {}))
        m_ChessMap_.emplace(chess->GetIndex(), chess);
}

bool Grid3D::MoveChess(Int3 startChessIndex, Int3 endChessIndex)
{
    // A start cell that is not a piece becomes null here and is refused by _CanMove. Unlike the
    // overload for lists, a refusal is not logged.
    const MoveList move{{GetCellByIndex(startChessIndex).As<ChessCell>(), endChessIndex}};
    if (!_CanMove(move))
        return false;
    _Move(move);
    return true;
}

bool Grid3D::MoveChess(const MoveList& moveList)
{
    if (!_CanMove(moveList))
    {
        Console::Error("MoveChess Error: a target is occupied, repeated or off the board");
        return false;
    }
    _Move(moveList);
    return true;
}

bool Grid3D::MoveSwitchChess(ChessCell& chess1, ChessCell& chess2)
{
    // Both indices are read while the list is built, before either piece moves.
    return MoveChess({{&chess1, chess2.GetIndex()}, {&chess2, chess1.GetIndex()}});
}

void Grid3D::SwapChess(ChessCell& tar, Int3 index)
{
    // Both sides are brought to the tile layer, so an index of either layer in the same column
    // counts as the piece's own place.
    if (TileIndex(tar.GetIndex()) == TileIndex(index))
        return;
    MoveList moves{{&tar, PieceIndex(index)}};
    if (const Ref<ChessCell> other = GetChess(index))
        moves.emplace_back(other, tar.GetIndex());
    // The result is not consulted: the transforms are reset after a refused move as well.
    MoveChess(moves);
    for (const auto& [chess, target] : moves)
        chess->ResetTransform();
}

// Counts a piece when the tile under it belongs to the same team and has a score above 0. A team
// without an entry gives false.
bool Grid3D::HasCellInScore(int teamID) const
{
    const auto team = m_TeamAndSequence2Chess_.find(teamID);
    return team != m_TeamAndSequence2Chess_.end() && std::ranges::any_of(team->second, [&](const auto& entry) {
               const Ref<BoardCell> tile = GetTile(entry.second->GetIndex());
               return tile && tile->GetTeam() == teamID && tile->GetScore() > 0;
           });
}

// The loop walks the live map, so OnRoundEnd must not take its piece out of it.
void Grid3D::OnTeamRoundEnd(int teamID)
{
    if (const auto team = m_TeamAndUid2Chess_.find(teamID); team != m_TeamAndUid2Chess_.end())
        for (const auto& [uid, chess] : team->second)
            chess->OnRoundEnd();
}

void Grid3D::ResetCanvas()
{
    for (const auto& [index, tile] : m_BoardMap_)
        tile->ResetCanvas();
    for (const auto& [index, decoration] : m_EnvMap_)
        decoration->ResetCanvas();
    for (const auto& [index, chess] : m_ChessMap_)
        chess->ResetCanvas();
}

// Derives the state of every tile from the pieces now filed, so it can be repeated after any
// change. A tile is occupied when it has an owner and a piece of another team that is not neutral
// stands on it; a piece on its own team's tile leaves it vacated.
void Grid3D::InitScoreBoardCell()
{
    for (const auto& [index, tile] : m_BoardMap_)
    {
        const Ref<ChessCell> chess = GetChess(index);
        if (chess && !chess->IsNeutralChess() && tile->GetTeam() > Team::None && tile->GetTeam() != chess->m_iTeam)
            tile->Occupy();
        else
            tile->Vacate();
    }
}

// Uses up the caller's list: matches are erased, and what remains is what the server alone has.
// With server cells A and B and client cells B and C, B is erased, A is reported as extra on the
// server and C as extra on the client. An index listed twice by the server is erased once, so its
// second entry is reported.
void Grid3D::CheckCells(int teamID, std::vector<Int3>& serverCellList) const
{
    std::vector<Int3> clientOnly;
    for (const auto& [index, chess] : m_ChessMap_)
    {
        if (chess->m_iTeam != teamID)
            continue;
        if (const auto match = std::ranges::find(serverCellList, index); match != serverCellList.end())
            serverCellList.erase(match);
        else
            clientOnly.push_back(index);
    }
    for (const Int3 cell : serverCellList)
        Console::Error(Format("队伍{0} 服务器较客户端多出棋子:{1} {2} {3}", teamID, cell.x, cell.y, cell.z));
    for (const Int3 cell : clientOnly)
        Console::Error(Format("队伍{0} 客户端较服务器多出棋子:{1} {2} {3}", teamID, cell.x, cell.y, cell.z));
}

} // namespace hexleap
