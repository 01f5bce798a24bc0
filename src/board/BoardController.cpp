/*
 * Holds the selection and two tables by tile index: the targets to highlight, and the route to
 * each. Callers fill the tables, show the highlights and ask for a path; clearing takes the marks
 * off the board before the tables are emptied, as the tables are the only list here of what was
 * marked.
 */
#include "board/BoardController.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "board/MissionManager.h"

namespace hexleap
{

Ref<Grid3D> BoardController::m_Grid()
{
    return MissionManager::Instance().m_Grid;
}

void BoardController::ClearChessEffect(bool SaveChess)
{
    // The selection is already empty when the piece is told that it is deselected.
    if (const Ref<ChessCell> chess = std::exchange(m_CurSelectCell, nullptr))
    {
        chess->SetSelect(false);
        if (SaveChess && chess->IsMyChess())
            m_LastSelectCell = chess;
    }
    ClearHighlights();
}

void BoardController::AddHighlight(BoardCell& tile, int cost)
{
    m_HighLightBoards.try_emplace(tile.GetIndex(), Highlight{&tile, cost});
}

void BoardController::ShowHighlights() const
{
    for (const auto& [index, highlight] : m_HighLightBoards)
        if (highlight.tile)
            highlight.tile->Moveable(highlight.cost);
}

void BoardController::ShowHighlights(int cost) const
{
    for (const auto& [index, highlight] : m_HighLightBoards)
        if (highlight.tile)
            highlight.tile->Moveable(cost);
}

void BoardController::ClearHighlights()
{
    for (const auto& [index, highlight] : m_HighLightBoards)
        if (highlight.tile)
            highlight.tile->CancelMoveable();
    m_HighLightBoards.clear();
    m_JumpPath.clear();
}

std::vector<Int3> BoardController::GetMovePath(Int3 tileIndex) const
{
    const auto route = m_JumpPath.find(tileIndex);
    if (!m_CurSelectCell || route == m_JumpPath.end())
        return {};
    // A copy, so that the stored route stays without its start. With A selected and the route {B,
    // C} the result is {A, B, C}.
    std::vector<Int3> path = route->second;
    path.insert(path.begin(), m_CurSelectCell->GetIndex());
    return path;
}

} // namespace hexleap
