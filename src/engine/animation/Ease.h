#pragma once

#include <cstdint>

namespace engine
{

class Data;

// How a change is spread over its time.
enum class Ease : uint8_t
{
    Linear,
    InOutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    OutBack, // overshoots
    OutBounce,
    Step, // nothing until the end
};

// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

// Written in lower camel case: "outBack".
void Read(const Data& data, Ease& ease);

// One step of a critically damped spring that takes about `smoothTime` to bring `current` to `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

} // namespace engine
