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
    // Not std::clamp, which lets NaN through: the lighting of a model whose scale overflows gives that.
    static uint8_t Byte(float channel)
    {
        return static_cast<uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255 + 0.5f);
    }

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

} // namespace engine
