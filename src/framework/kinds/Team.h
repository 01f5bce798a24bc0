#pragma once

namespace hexleap
{

// The sides that a piece or a tile can belong to.
struct Team
{
    static constexpr int None = 0;
    static constexpr int One = 1;
    static constexpr int Two = 2;
    static constexpr int Neutral = 11;
};

} // namespace hexleap
