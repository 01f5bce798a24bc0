#pragma once

#include "board/CellIndex.h"

namespace hexleap
{

class Cell;
class Grid3D;

// One tile, decoration or piece of a map file.
struct CellData
{
    static CellData FromCell(const Cell& cell);
    // Empty when the cell's id has no row or no model.
    Ref<Cell> ToCell(Grid3D& grid) const;

    friend bool operator==(const CellData&, const CellData&) = default;

    Int3 _index;
    Vec3 _localposition{0};
    Vec3 _localrotation{0};
    Vec3 _localscale{1}; // written, never applied
    int _modelindex = 0;
    int _score = 0;
    int _team = 0;
    int _cfgID = 0;
    int _sequence = 0; // of a player's piece: the start place that it marks
    bool _random = false;
};

} // namespace hexleap
