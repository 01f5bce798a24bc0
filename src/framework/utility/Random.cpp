/*
 * Draws indices, floats and points from the one generator of the RandomSource service, so each
 * draw moves on the sequence for the next.
 */
#include "framework/utility/Random.h"

#include "engine/core/Service.h"
#include "framework/utility/RandomSource.h"

namespace hexleap::Utility
{

size_t RandomIndex(size_t count)
{
    // Both bounds are inclusive, and count - 1 would wrap round for 0.
    return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(Service<RandomSource>().generator);
}

float RandomRange(float min, float max)
{
    return min + (max - min) * std::uniform_real_distribution<float>()(Service<RandomSource>().generator);
}

Vec3 RandomPoint(float size)
{
    // Points of the cube outside the unit ball are drawn again, which fills the ball evenly.
    while (true)
    {
        const Vec3 point(RandomRange(-1, 1), RandomRange(-1, 1), RandomRange(-1, 1));
        if (glm::dot(point, point) <= 1)
            return Vec3(point.x, 0, point.z) * size;
    }
}

} // namespace hexleap::Utility
