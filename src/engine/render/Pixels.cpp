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
    return static_cast<size_t>(size.x) * size.y * Channels;
}

} // namespace

Pixels Pixels::Decode(std::string_view png)
{
    glm::ivec2 size(0);
    const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &size.x,
                              &size.y, nullptr, Channels),
        &stbi_image_free);
    if (!decoded)
        return {};
    return {size, {decoded.get(), decoded.get() + ByteCount(size)}};
}

void Pixels::Halve()
{
    const ptrdiff_t right = size.x > 1 ? Channels : 0;
    const ptrdiff_t below = size.y > 1 ? size.x * Channels : 0;
    size = glm::max(size / 2, 1);
    uint8_t* out = bytes.data();
    for (ptrdiff_t y = 0; y < size.y; ++y)
    {
        const uint8_t* in = bytes.data() + 2 * y * below;
        for (int x = 0; x < size.x; ++x, in += right)
            for (int channel = 0; channel < Channels; ++channel, ++in)
                *out++ = static_cast<uint8_t>((in[0] + in[right] + in[below] + in[below + right] + 2) / 4);
    }
    bytes.resize(ByteCount(size));
}

} // namespace engine
