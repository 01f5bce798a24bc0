/*
 * Gives the labels of the grid kinds and the function that makes the component for a TypeGrid3D
 * value.
 */
#pragma once

#include "board/CubeGrid.h"
#include "board/HexagonalGrid.h"

#include <array>
#include <stdexcept>
#include <string_view>

// The kinds of grid, by name and by class.
namespace hexleap::TypeGrid3DMethods
{

constexpr std::array<std::string_view, 2> GetTypesGrid()
{
    // Same order as the enum, so index 0 is Cube and index 1 is Hexagonal.
    return {"Cube", "Hexagonal"};
}

inline ComponentFactory GetTypeGrid(TypeGrid3D typegrid)
{
    switch (typegrid)
    {
    case TypeGrid3D::Cube:
        return &MakeComponent<CubeGrid>;
    case TypeGrid3D::Hexagonal:
        return &MakeComponent<HexagonalGrid>;
    }
    // Reached by a value outside the enum, such as a bad number cast to it.
    throw std::invalid_argument("Type is not implemented.");
}

} // namespace hexleap::TypeGrid3DMethods
