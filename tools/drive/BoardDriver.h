#pragma once

#include "drive/Driver.h"
#include "framework/kinds/GameStatus.h"

#include <vector>

namespace hexleap
{

// What a player can tell from the board.
struct BoardState
{
    struct Piece
    {
        int x, z, team, uid, vit;
    };

    // A highlighted tile, with the number on its label or -1.
    struct Mark
    {
        int x, z, cost;
    };

    GameStatus status = GameStatus::stat_None;
    int turn = -1;     // a seat
    bool busy = false; // a result is being shown or a reply awaited, so that a press may be ignored
    std::vector<Piece> pieces;
    std::vector<Mark> marks;
};

// The driver's hands and eyes on the board of the match, the editor or the bench. Cells are given by x and z.
namespace BoardDriver
{

// Presses on the cell: on its piece, if one stands there.
void Tap(Driver& driver, int x, int z);
// From the piece or tile of the first cell to the middle of the second one's tile.
void Drag(Driver& driver, int fromX, int fromZ, int toX, int toZ);
// Without a board, both lists are empty.
BoardState Look();

} // namespace BoardDriver
} // namespace hexleap
