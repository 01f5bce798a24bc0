/*
 * Builds the faces of simple solids from closed loops of points. Circle and Level make a loop at
 * one height, AddBand joins two loops with quads, AddCaps closes the ends, and AddFace, through
 * which each face passes, removes repeated corners. The builders can therefore let loops coincide
 * or shrink to a point without special cases. Loops run clockwise from above, and the order of a
 * face's corners decides which way it looks.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::Primitives
{
namespace
{

// Level points that run clockwise when seen from above.
using Loop = std::vector<Face::Corner>;

constexpr float Pi = std::numbers::pi_v<float>;

Loop Circle(int sides, float radius, float y, float opacity = 1)
{
    Loop loop;
    for (int i = 0; i < sides; ++i)
    {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        loop.push_back({{radius * std::sin(angle), y, radius * std::cos(angle)}, opacity});
    }
    return loop;
}

Loop Level(const std::vector<Vec2>& outline, float y)
{
    Loop loop;
    for (const Vec2 point : outline)
        loop.push_back({{point.x, y, point.y}});
    return loop;
}

// Corners that coincide become one, and a face that this leaves without area is dropped.
void AddFace(Surface& surface, Loop corners, bool isSide = false)
{
    const auto repeated = std::ranges::unique(corners, {}, &Face::Corner::position);
    corners.erase(repeated.begin(), repeated.end());
    // `unique` compares neighbours only, so the last corner must still be checked against the
    // first.
    if (corners.size() > 1 && corners.front().position == corners.back().position)
        corners.pop_back();
    if (corners.size() >= 3)
        surface.push_back({std::move(corners), isSide});
}

// Both loops need the same number of points, since point i of one is joined to point i of the
// other.
void AddBand(Surface& surface, const Loop& upper, const Loop& lower, bool isSide = false)
{
    for (size_t i = 0; i < upper.size(); ++i)
    {
        const size_t next = (i + 1) % upper.size();
        AddFace(surface, {upper[i], lower[i], lower[next], upper[next]}, isSide);
    }
}

void AddCaps(Surface& surface, const Loop& top, const Loop& bottom)
{
    AddFace(surface, top);
    // Reversed, because from below the same order would run counterclockwise.
    AddFace(surface, {bottom.rbegin(), bottom.rend()}, true);
}

// The bevel runs from `top` to `shoulder`, and the sides from there to `bottom`.
Surface Solid(const Loop& top, const Loop& shoulder, const Loop& bottom)
{
    Surface surface;
    AddCaps(surface, top, bottom);
    AddBand(surface, top, shoulder);
    AddBand(surface, shoulder, bottom, true);
    return surface;
}

// Positive when the way from a over b to c turns clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

std::vector<Vec2> CornerAt(const std::vector<Vec2>& outline, size_t i)
{
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

// Whether a corner can be cut off without cutting through the rest.
bool IsEar(const std::vector<Vec2>& corner, const std::vector<Vec2>& outline)
{
    const auto intrudes = [&](Vec2 p) {
        // Points that coincide with the triangle's own corners do not count as intruding, but
        // points on its edges do.
        return std::ranges::find(corner, p) == corner.end() && Turn(corner[0], corner[1], p) >= 0 &&
               Turn(corner[1], corner[2], p) >= 0 && Turn(corner[2], corner[0], p) >= 0;
    };
    constexpr float Straight = 1e-7f;
    const float turn = Turn(corner[0], corner[1], corner[2]);
    // A nearly straight corner passes without the search for intruders, as cutting it off removes
    // almost no area.
    return std::abs(turn) < Straight || (turn > 0 && std::ranges::none_of(outline, intrudes));
}

} // namespace

Vec3 Face::Normal() const
{
    // Each cross product is as long as twice its triangle's area, so slivers hardly sway the sum.
    // A face without area gets the upward normal instead of a division by 0.
    Vec3 sum(0);
    const Vec3 first = corners.front().position;
    for (size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1].position - first, corners[i].position - first);
    return glm::length(sum) > 0 ? glm::normalize(sum) : Vec3(0, 1, 0);
}

Surface Prism(int sides, float radius, float height, float bevel)
{
    // With a bevel of 0 the two upper circles coincide, and each quad between them shrinks from A,
    // A, B, B to A, B, which AddFace drops.
    return Solid(Circle(sides, radius - bevel, height / 2), Circle(sides, radius, height / 2 - bevel),
                 Circle(sides, radius, -height / 2));
}

Surface Box(Vec3 size, float bevel)
{
    const auto rectangle = [&](float inset, float y) {
        const Vec2 half = Vec2(size.x, size.z) / 2.0f - inset;
        return Level({half, {half.x, -half.y}, -half, {-half.x, half.y}}, y);
    };
    return Solid(rectangle(bevel, size.y / 2), rectangle(0, size.y / 2 - bevel), rectangle(0, -size.y / 2));
}

Surface Cone(int sides, float radius, float topRadius, float height)
{
    const Loop top = Circle(sides, topRadius, height / 2);
    // The top serves as the shoulder too, so no bevel remains. A `topRadius` of 0 also drops the
    // cap and turns the sides into triangles.
    return Solid(top, top, Circle(sides, radius, -height / 2));
}

Surface Sphere(int sides, int rings, float radius)
{
    const auto latitude = [&](int ring) {
        const float angle = Pi * static_cast<float>(ring) / static_cast<float>(rings);
        // The sine of a float Pi is not quite 0, so the last ring is given radius 0 outright.
        // Otherwise its points would not coincide at the pole.
        return Circle(sides, ring == rings ? 0 : radius * std::sin(angle), radius * std::cos(angle));
    };
    Surface surface;
    for (int ring = 0; ring < rings; ++ring)
        AddBand(surface, latitude(ring), latitude(ring + 1), true);
    return surface;
}

Surface Ring(int sides, float radius, float innerRadius, float softness)
{
    const bool hollow = innerRadius > 0;
    // Keeps the two soft edges from overlapping: with radii 2 and 1 each is at most 0.5 wide, and
    // they meet at 1.5.
    softness = std::min(softness, (radius - innerRadius) / (hollow ? 2.0f : 1.0f));
    const Loop outer = Circle(sides, radius - softness, 0);
    Surface surface;
    if (hollow)
    {
        const Loop inner = Circle(sides, innerRadius + softness, 0);
        AddBand(surface, Circle(sides, innerRadius, 0, 0), inner);
        AddBand(surface, inner, outer);
    }
    else
        AddFace(surface, outer);
    AddBand(surface, outer, Circle(sides, radius, 0, 0));
    return surface;
}

Surface Extrusion(std::vector<Vec2> outline, float height)
{
    // Twice the signed area, summed over a fan from the first point. It is positive for a
    // clockwise outline, the order that Turn and AddBand rely on.
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area == 0)
        return {};
    if (area < 0)
        std::ranges::reverse(outline);

    Surface surface;
    AddBand(surface, Level(outline, height / 2), Level(outline, -height / 2), true);
    while (outline.size() >= 3)
    {
        size_t ear = 0;
        while (ear < outline.size() && !IsEar(CornerAt(outline, ear), outline))
            ++ear;
        // No ear is left, so the sides and caps added so far are discarded as well.
        if (ear == outline.size())
            return {};
        const auto triangle = CornerAt(outline, ear);
        // Each pass takes one corner away, so an outline of 6 points ends as 4 triangles, each
        // with a top and a bottom.
        AddCaps(surface, Level(triangle, height / 2), Level(triangle, -height / 2));
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
    return surface;
}

} // namespace engine::Primitives
