#pragma once

namespace hexleap
{

// The values of an item row's ItemMajorClass column.
struct ItemClass
{
    static constexpr int Currency = 1;
    static constexpr int MatchItem = 2;
    static constexpr int Chess = 3;
    static constexpr int Consumable = 4;
    static constexpr int BagItem = 5;
    static constexpr int Avatar = 6;
};

} // namespace hexleap
