/*
 * Compile-time checks and a clamp for whole numbers.
 */
#pragma once

#include <cstdint>

namespace hexleap::Utility
{

constexpr bool IsSeatIDVaild(int seatID)
{
    return seatID == 0 || seatID == 1;
}

constexpr bool IsOddSecond(int n)
{
    return n % 2 == 1;
}

// The lower bound is tested first: within 5 to 10, 3 gives 5 and 12 gives 10.
constexpr uint64_t Clamp(uint64_t value, uint64_t min, uint64_t max)
{
    return value < min ? min : value > max ? max : value;
}

} // namespace hexleap::Utility
