#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <cstdint>

namespace engine
{

// A premultiplied colour, as vertices carry it.
struct Rgba8
{
    static Rgba8 From(Color c) { return {Byte(c.r * c.a), Byte(c.g * c.a), Byte(c.b * c.a), Byte(c.a)}; }
    static uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

} // namespace engine
