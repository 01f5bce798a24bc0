#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine
{

// A decoded picture: four bytes to a pixel, rows from the top. Any thread may make one.
struct Pixels
{
    // The picture and its mipmap levels, `levels` at most. Empty when the bytes are no picture.
    static std::vector<Pixels> Decode(std::string_view png, int levels);
    // Averages each block of four pixels.
    Pixels Halved() const;

    glm::ivec2 size{0};
    std::vector<uint8_t> bytes;
};

} // namespace engine
