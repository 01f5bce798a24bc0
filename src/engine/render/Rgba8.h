#pragma once

#include "engine/render/Lanes.h"

#include <cstdint>

namespace engine
{

// A premultiplied colour, as vertices carry it.
struct Rgba8
{
    static Rgba8 From(const Color& color) { return From(ToLanes(color)); }
    static Rgba8 From(Lanes color)
    {
        using Whole = int32_t __attribute__((vector_size(sizeof(Lanes))));
        const float alpha = color[3] * 255;
        Lanes scaled = color * Lanes{alpha, alpha, alpha, 255} + 0.5f;
        // In this order a NaN comes out as 0: the lighting of a model whose scale overflows gives that.
        scaled = scaled > 0 ? scaled : Lanes{};
        scaled = scaled < 255 ? scaled : Lanes{} + 255;
        const Whole whole = __builtin_convertvector(scaled, Whole);
        return {uint8_t(whole[0]), uint8_t(whole[1]), uint8_t(whole[2]), uint8_t(whole[3])};
    }

    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

} // namespace engine
