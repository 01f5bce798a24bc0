/*
 * Turns a grid index into a wire cell and back; the height is dropped going out and fixed by the
 * kind coming in.
 */
#include "online/net/Coords.h"

#include "online/protocol/Messages.h"

namespace hexleap
{
CoordChess ToCoord(Int3 index)
{
    CoordChess coord;
    coord.set_x(index.x);
    coord.set_y(index.z);
    return coord;
}

Int3 ToTileIndex(const CoordChess& coord)
{
    return {coord.x(), 0, coord.y()};
}

Int3 ToPieceIndex(const CoordChess& coord)
{
    return {coord.x(), 1, coord.y()};
}
} // namespace hexleap
