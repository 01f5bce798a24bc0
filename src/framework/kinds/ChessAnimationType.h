#pragma once

namespace hexleap
{

// The key of Const's table of piece animations.
enum class ChessAnimationType
{
    None = 0,
};

} // namespace hexleap
