/*
 * Turns the bytes of an encoded picture into a chain of mipmap levels. Decode has stb_image unpack
 * them to four channels, then calls Halved on the newest level until the chain is long enough, so
 * each level is made from the one before it.
 */
#include "engine/render/Pixels.h"

#include <stb_image.h>

#include <memory>

namespace engine
{
namespace
{

constexpr int Channels = 4;

size_t ByteCount(glm::ivec2 size)
{
    // Widened before the product, so that a large picture does not overflow an int.
    return static_cast<size_t>(size.x) * size.y * Channels;
}

} // namespace

std::vector<Pixels> Pixels::Decode(std::string_view png, int levels)
{
    glm::ivec2 size(0);
    const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &size.x,
                              &size.y, nullptr, Channels),
        &stbi_image_free);
    if (!decoded)
        return {};
    std::vector<Pixels> chain;
    chain.push_back({size, {decoded.get(), decoded.get() + ByteCount(size)}});
    // Stops once either side is 1: an 8 by 2 picture yields 8 by 2 and 4 by 1.
    while (std::ssize(chain) < levels && chain.back().size.x > 1 && chain.back().size.y > 1)
        chain.push_back(chain.back().Halved());
    return chain;
}

Pixels Pixels::Halved() const
{
    // An odd size rounds down, which leaves out the last column or row.
    Pixels half{size / 2, std::vector<uint8_t>(ByteCount(size / 2))};
    const ptrdiff_t below = ptrdiff_t{size.x} * Channels;
    uint8_t* out = half.bytes.data();
    for (ptrdiff_t y = 0; y < half.size.y; ++y)
    {
        const uint8_t* in = bytes.data() + 2 * y * below;
        for (int x = 0; x < half.size.x; ++x, in += Channels)
            for (int channel = 0; channel < Channels; ++channel, ++in)
                *out++ = static_cast<uint8_t>((in[0] + in[Channels] + in[below] + in[below + Channels] + 2) / 4);
    }
    return half;
}

} // namespace engine
