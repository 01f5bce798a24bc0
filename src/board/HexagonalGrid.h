#pragma once

#include "board/Grid3D.h"

namespace hexleap
{

// The board of the game: hexagons with a corner towards z, in rows along x.
class HexagonalGrid final : public Grid3D
{
public:
    void Initialize() override
    {
        constexpr float Width = 1.7320508f;
        constexpr float RowStep = 1.5f;
        Init({{Width, 0, 0}, {0, 1, 0}, {Width / 2, 0, RowStep}, {Width / 2, 0, -RowStep}}, true);
    }

    TypeGrid3D GetTypeGrid() const override { return TypeGrid3D::Hexagonal; }
};

} // namespace hexleap
