#pragma once

#include "board/Grid3D.h"

namespace hexleap
{

// Which cells of a square lattice count as neighbours.
enum class CubeConnexity
{
    Cube = 0,
    CubeWithDiag = 1
};

// A board on a square lattice.
class CubeGrid final : public Grid3D
{
public:
    void Initialize() override
    {
        std::vector<Vec3> axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        if (_connexity == CubeConnexity::CubeWithDiag)
            axes.insert(axes.end(), {{1, 0, 1}, {1, 0, -1}, {0, 1, 1}, {0, 1, -1}});
        Init(std::move(axes), true);
    }

    TypeGrid3D GetTypeGrid() const override { return TypeGrid3D::Cube; }

    CubeConnexity _connexity = CubeConnexity::Cube;
};

} // namespace hexleap
