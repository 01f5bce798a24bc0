#pragma once

#include "framework/Prelude.h"

namespace hexleap
{

// A cell index is an Int3 whose y is the layer: the piece at (x, 1, z) stands on the tile at (x, 0, z).
inline constexpr int TileLayer = 0;
inline constexpr int PieceLayer = 1;

constexpr Int3 TileIndex(Int3 index)
{
    return {index.x, TileLayer, index.z};
}

constexpr Int3 PieceIndex(Int3 index)
{
    return {index.x, PieceLayer, index.z};
}

// Whether a board may reach this far. Indices from files and servers are held to it, so that sums of them are safe.
constexpr bool IsWithinBoardLimit(Int3 index)
{
    constexpr int Limit = 500;
    return index.x >= -Limit && index.x <= Limit && index.z >= -Limit && index.z <= Limit;
}

} // namespace hexleap
