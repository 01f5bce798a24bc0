#pragma once

namespace hexleap
{

// Whether an item can be used now, or why not.
struct UseItemCheck
{
    static constexpr int UseItem_Access = 0;
    static constexpr int UseItem_Used = 1;
    static constexpr int UseItem_NotEnough = 2;
    static constexpr int UseItem_InCold = 3;
    static constexpr int UseItem_CondNotSatisfy = 4;
};

} // namespace hexleap
