#pragma once

#include "engine/core/Math.h"

#include <bit>

namespace engine
{

// Four numbers that the processor works on at once, for the loops that run over every vertex. Compilers do not find
// this form by themselves in glm's.
using Lanes = float __attribute__((vector_size(sizeof(Vec4))));

inline Lanes ToLanes(Vec4 v)
{
    return Lanes{v.x, v.y, v.z, v.w};
}

inline Lanes ToLanes(const Color& color)
{
    return std::bit_cast<Lanes>(color);
}

} // namespace engine
