#pragma once

#include "framework/Prelude.h"

#include <optional>
#include <vector>

namespace hexleap::Utility
{

// Uniform, from 0 to count - 1; 0 when count is 0.
size_t RandomIndex(size_t count);
// Uniform, from min to max.
float RandomRange(float min, float max);
// A point of the ball of that radius, dropped onto the ground.
Vec3 RandomPoint(float size);

template <class T>
std::optional<T> GetRandomOfArray(const std::vector<T>& list)
{
    return list.empty() ? std::nullopt : std::optional(list[RandomIndex(list.size())]);
}

} // namespace hexleap::Utility
