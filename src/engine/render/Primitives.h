#pragma once

#include "engine/core/Math.h"

#include <vector>

// The surfaces of simple solids, centred on the origin with their axis along y.
namespace engine::Primitives
{

// A flat convex piece of a surface. Seen from outside, its corners run clockwise.
struct Face
{
    struct Corner
    {
        Vec3 position{0};
        float opacity = 1;
    };

    std::vector<Corner> corners;
    bool isSide = false;

    Vec3 Normal() const;
};

using Surface = std::vector<Face>;

Surface Prism(int sides, float radius, float height, float bevel);
Surface Box(Vec3 size, float bevel);
Surface Cone(int sides, float radius, float topRadius, float height);
Surface Sphere(int sides, int rings, float radius);
Surface Ring(int sides, float radius, float innerRadius, float softness);
// The outline is in x and z. Empty when it encloses nothing or cannot be cut into triangles.
Surface Extrusion(std::vector<Vec2> outline, float height);

} // namespace engine::Primitives
