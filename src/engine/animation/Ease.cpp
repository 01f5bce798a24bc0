/*
 * Turns a share of elapsed time into a share of change, and moves a value by a damped spring.
 * Eased settles both ends itself and leaves the rest to the curves. The Out curves are their In
 * curves run backwards, through rest. SmoothDamp keeps no state: its caller holds the velocity
 * from step to step.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Data.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

float Back(float t)
{
    constexpr float Pull = 1.7f; // reaches a tenth beyond the range
    return t * t * ((Pull + 1) * t - Pull);
}

// A fall, then three hops, each half as long as the one before.
float Bounce(float t)
{
    // The fall takes 1 and the hops 1, 0.5 and 0.25, which makes 2.75.
    constexpr float Length = 2.75f; // in falls
    float time = t * Length;
    if (time < 1)
        return time * time;
    time -= 1;
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2)
        time -= hop;
    // An arc that touches 1 at both ends of the hop and dips by hop * hop / 4 midway: to 0.75 in
    // the first.
    return 1 - time * (hop - time);
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const float rest = 1 - t;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InOutSine:
        return (1 - std::cos(t * Pi)) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::OutBack:
        return 1 - Back(rest);
    case Ease::OutBounce:
        return Bounce(t);
    case Ease::Step:
        break;
    }
    return 0;
}

void Read(const Data& data, Ease& ease)
{
    // The names must stand in the order of the enum, since the index is cast to it.
    ease = static_cast<Ease>(data.AsChoice(
        {"linear", "inOutSine", "inQuad", "outQuad", "inCubic", "outCubic", "outBack", "outBounce", "step"}));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds)
{
    constexpr float ShortestTime = 1e-4f;
    const float rate = 2 / std::max(smoothTime, ShortestTime);
    // The spring's exact solution, so a long step stays stable.
    const float decay = std::exp(-rate * seconds);
    const float gap = current - target;
    const float drift = (velocity + rate * gap) * seconds;
    const float newGap = (gap + drift) * decay;
    // A change of sign means that the target was passed, so the value stops there at rest.
    const bool overshoots = gap * newGap < 0;
    velocity = overshoots ? 0 : (velocity - rate * drift) * decay;
    return overshoots ? target : target + newGap;
}

} // namespace engine
