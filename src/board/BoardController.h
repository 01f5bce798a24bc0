#pragma once

#include "board/CellIndex.h"
#include "engine/scene/Component.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace engine
{
class Line;
}

namespace hexleap
{

class BoardCell;
class Cell;
class ChessCell;
class Grid3D;
struct M_ItemFunctionCFG;

// The item that is being aimed, and the clicks that this has taken so far.
struct UseItemStep
{
    const M_ItemFunctionCFG* cfg = nullptr;
    int Step = 0;
};

// A tile that may be clicked, with the number on its label or BoardCell::NoCost.
struct Highlight
{
    Ref<BoardCell> tile;
    int cost = 0;
};

// What the rules and the move animations need of whoever runs the board: the selection, and the targets found for it.
class BoardController : public Component
{
public:
    // The map of the match; empty while none is loaded.
    static Ref<Grid3D> m_Grid();

    // Drops the selection and the highlights. `SaveChess` remembers an own piece as the last one selected.
    virtual void ClearChessEffect(bool SaveChess);

    // Whether there is a camera that can follow a piece, and the order to follow one or, given none, to go home.
    virtual bool HasCameraController() const { return false; }
    virtual void SwitchCameraTarget(Ref<Cell> /*cell*/) {}

    // A tile that is in the table already keeps its number.
    void AddHighlight(BoardCell& tile, int cost);
    // Shows every tile of the table, with its own number or with this one.
    void ShowHighlights() const;
    void ShowHighlights(int cost) const;
    // Takes the marks off the board and empties both tables.
    void ClearHighlights();
    // The selected piece's cell and then the landings on its way to that tile. Empty when it cannot get there.
    std::vector<Int3> GetMovePath(Int3 tileIndex) const;

    Ref<Line> m_LineRender;
    Ref<ChessCell> m_CurSelectCell;
    Ref<ChessCell> m_LastSelectCell;
    // Both by tile index. A route leaves out the start and ends with its tile.
    tsl::ordered_map<Int3, Highlight> m_HighLightBoards;
    tsl::ordered_map<Int3, std::vector<Int3>> m_JumpPath;
    UseItemStep m_CurItemStep;
};

} // namespace hexleap
