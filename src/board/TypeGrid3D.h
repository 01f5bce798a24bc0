#pragma once

namespace hexleap
{

// The lattice of a grid, as a map file stores it.
enum class TypeGrid3D
{
    Cube = 0,
    Hexagonal = 1
};

} // namespace hexleap
