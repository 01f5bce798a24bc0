#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdlib>
#include <vector>

namespace hexleap::standin
{

// A cell of the board, or the step from one to another.
struct Hex
{
    int x = 0;
    int z = 0;

    auto operator<=>(const Hex&) const = default;
    Hex operator+(Hex step) const { return {x + step.x, z + step.z}; }
    Hex operator*(int times) const { return {x * times, z * times}; }
};

// A piece's own cell, then each cell that it lands on.
using Route = std::vector<Hex>;

// In the order of the direction numbers on the wire, which run anticlockwise.
inline constexpr std::array<Hex, 6> HexSteps{{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};

// In steps. Only for cells that are known to lie on the board.
inline int Distance(Hex a, Hex b)
{
    const int x = a.x - b.x;
    const int z = a.z - b.z;
    return std::max({std::abs(x), std::abs(z), std::abs(x + z)});
}

} // namespace hexleap::standin
