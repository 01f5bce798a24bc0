#pragma once

#include "framework/Prelude.h"
#include "online/protocol/MessagesFwd.h"

// On the wire a cell is (x, y). On the grid that is the tile (x, 0, y) and the piece (x, 1, y).
namespace hexleap
{
CoordChess ToCoord(Int3 index);
Int3 ToTileIndex(const CoordChess& coord);
Int3 ToPieceIndex(const CoordChess& coord);
} // namespace hexleap
