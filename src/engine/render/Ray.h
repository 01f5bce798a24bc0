#pragma once

#include "engine/core/Math.h"

namespace engine
{

// A half line. Its direction has length 1.
struct Ray
{
    Vec3 At(float distance) const { return origin + direction * distance; }

    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

} // namespace engine
