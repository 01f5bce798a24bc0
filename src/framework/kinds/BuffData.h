#pragma once

#include <vector>

namespace hexleap
{

// A buff on a tile or a piece.
struct BuffData
{
    int buffID = 0; // a BuffType
    std::vector<int> paramList;
};

} // namespace hexleap
