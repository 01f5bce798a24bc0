#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hexleap
{
// Sums of the server's numbers are worked out in 64 bits and stop at the limits of an int.
constexpr int Saturate(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void AddSaturating(int& total, std::int64_t amount)
{
    total = Saturate(total + amount);
}
} // namespace hexleap
