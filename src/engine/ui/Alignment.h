#pragma once

#include "engine/core/Math.h"

namespace engine
{

class Fields;

enum class Alignment
{
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight
};

// 0 is left or bottom, 1 is right or top.
Vec2 ToFractions(Alignment alignment);
// The field "align".
void DescribeAlignment(Fields& field, Alignment& alignment);

} // namespace engine
