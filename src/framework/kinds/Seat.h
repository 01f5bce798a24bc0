#pragma once

namespace hexleap
{

// The players sit in seats 0 and 1. This stands for neither: nobody's turn, no winner, a move that scores for nobody.
inline constexpr int NoSeat = -1;

} // namespace hexleap
