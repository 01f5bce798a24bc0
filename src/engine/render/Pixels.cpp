#include "engine/render/Pixels.h"

#include <stb_image.h>

#include <memory>

namespace engine
{
namespace
{

constexpr int Channels = 4;

// Gives the new size.
glm::ivec2 HalveInPlace(uint8_t* pixels, glm::ivec2 size)
{
    const glm::ivec2 half = glm::max(size / 2, 1);
    const ptrdiff_t right = size.x > 1 ? Channels : 0;
    const ptrdiff_t below = size.y > 1 ? size.x * Channels : 0;
    uint8_t* out = pixels;
    for (ptrdiff_t y = 0; y < half.y; ++y)
    {
        const uint8_t* in = pixels + 2 * y * below;
        for (int x = 0; x < half.x; ++x, in += right)
            for (int channel = 0; channel < Channels; ++channel, ++in)
                *out++ = static_cast<uint8_t>((in[0] + in[right] + in[below] + in[below + right] + 2) / 4);
    }
    return half;
}

size_t ByteCount(glm::ivec2 size)
{
    return static_cast<size_t>(size.x) * size.y * Channels;
}

} // namespace

Pixels Pixels::Decode(std::string_view png, bool halved)
{
    glm::ivec2 size(0);
    const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &size.x,
                              &size.y, nullptr, Channels),
        &stbi_image_free);
    if (!decoded)
        return {};
    if (halved)
        size = HalveInPlace(decoded.get(), size);
    return {size, {decoded.get(), decoded.get() + ByteCount(size)}};
}

void Pixels::Halve()
{
    size = HalveInPlace(bytes.data(), size);
    bytes.resize(ByteCount(size));
}

} // namespace engine
