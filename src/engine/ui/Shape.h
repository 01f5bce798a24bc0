#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace engine
{

struct ShapeVertex
{
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

// The corners of a convex quadrilateral, in order round it. A triangle repeats its last corner.
using ShapeQuad = std::array<ShapeVertex, 4>;

// A flat picture made of quads.
using Shape = std::vector<ShapeQuad>;

// `uv.min` goes to the lower left corner of `area`.
ShapeQuad MakeQuad(const Rect& area, const Rect& uv, Color color);

// The side of the line through `point` that `normal` points to.
struct HalfPlane
{
    Vec2 point;
    Vec2 normal;
};

// Cuts the quads from `first` on down to what lies in the half-plane, or in the rectangle.
void Trim(Shape& shape, size_t first, const HalfPlane& keep);
void Trim(Shape& shape, size_t first, const Rect& keep);

} // namespace engine
