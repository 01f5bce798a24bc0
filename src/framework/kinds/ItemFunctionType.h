#pragma once

namespace hexleap
{

// What an item used in a match is aimed at.
struct ItemFunctionType
{
    static constexpr int Select_Empty_Board_WitoutScore = 1;
    static constexpr int Select_Neighbour_Empty_Board = 2;
    static constexpr int Select_Self_And_Other_Chess = 3;
    static constexpr int Select_Empty_Chess_WithoutScore = 4;
    static constexpr int Select_Self_Chess = 5;
    static constexpr int Select_Any_Board_RoundChess = 6;
    static constexpr int Select_Empty_Chess = 7;
    static constexpr int Effect_Immediately = 8;
};

} // namespace hexleap
