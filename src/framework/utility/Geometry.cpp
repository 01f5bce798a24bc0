/*
 * Compares and measures points, places them on a sphere and adds a stop to a path.
 */
#include "framework/utility/Geometry.h"

#include <cmath>

namespace hexleap::Utility
{

bool Approximately(Vec3 p0, Vec3 p1)
{
    // The tolerance grows with each axis: 1000 and 1000.0005 match, but 0 matches only 0.
    const Vec3 tolerance = 1e-6f * glm::max(glm::abs(p0), glm::abs(p1));
    return glm::all(glm::lessThanEqual(glm::abs(p0 - p1), tolerance));
}

float SqrMagnitudeIngoreYAxis(Vec3 p0, Vec3 p1)
{
    const Vec2 apart(p0.x - p1.x, p0.z - p1.z);
    return glm::dot(apart, apart);
}

float DistanceIngoreYAxis(Vec3 p0, Vec3 p1)
{
    return std::sqrt(SqrMagnitudeIngoreYAxis(p0, p1));
}

Vec3 GetEarthPoint(float longitude, float latitude, float radius)
{
    const float east = glm::radians(longitude);
    const float north = glm::radians(latitude);
    return radius * Vec3(std::cos(north) * std::cos(east), std::sin(north), std::cos(north) * std::sin(east));
}

size_t InsertApproachPoint(std::vector<Vec3>& path, Vec3 waitPoint)
{
    const auto squared = [&](size_t i) { return glm::dot(path[i] - waitPoint, path[i] - waitPoint); };
    size_t best = 0;
    // A `best` of 0 means none chosen yet. For x = 0, 10, 20 and a wait point at 12, the sums are
    // 148 and 68, so it goes between 10 and 20.
    for (size_t i = 1; i < path.size(); ++i)
        if (best == 0 || squared(i - 1) + squared(i) < squared(best - 1) + squared(best))
            best = i;
    // With fewer than two points it goes to the front.
    path.insert(path.begin() + static_cast<ptrdiff_t>(best), waitPoint);
    return best;
}

} // namespace hexleap::Utility
