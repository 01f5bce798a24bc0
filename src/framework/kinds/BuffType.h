#pragma once

namespace hexleap
{

// The kinds of buff on a tile or a piece.
struct BuffType
{
    static constexpr int Ani_None = 0;
    static constexpr int Ani_CanMoveWithoutCost203 = 1;
    static constexpr int Ani_CanMoveWithoutCost = 2;
    static constexpr int Ani_CantMove = 3;
    static constexpr int Ani_Dizzy = 4;
    static constexpr int Buff_Frog = 5;
    static constexpr int Buff_Frozen = 6;
};

} // namespace hexleap
