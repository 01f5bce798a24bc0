/*
 * Holds either a grid of coverage that is written block by block, or the name of a PNG that is
 * decoded on request. For a PNG the constructor reads only the size; DecodeAhead may start the
 * decoding early, and TakeLevels collects that result or decodes on the spot. Changes to coverage
 * widen one range of stale rows.
 */
#include "engine/render/Texture.h"

#include "engine/io/Resources.h"

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace engine
{
namespace
{

// Pictures are made for a screen 1620 high, so one of half that height needs only a quarter of their memory.
constexpr int HalfDetailHeight = 810;

// The padding of the atlas keeps sprites apart down to a quarter of their size.
int LevelCount(bool halved)
{
    return halved ? 2 : 3;
}

} // namespace

Texture::Texture(int width, int height)
    : m_width(width), m_height(height), m_coverage(static_cast<size_t>(width) * height)
{
}

Texture::Texture(std::string file) : m_file(std::move(file))
{
    // The size is that of the full picture, even where the half one is drawn.
    const std::string png = Read(false);
    const auto* bytes = reinterpret_cast<const stbi_uc*>(png.data());
    if (!stbi_info_from_memory(bytes, static_cast<int>(png.size()), &m_width, &m_height, nullptr))
        throw std::runtime_error(m_file + ": missing, or not a picture");
}

bool Texture::IsHalvedOn(int screenHeight)
{
    return screenHeight <= HalfDetailHeight;
}

void Texture::DecodeAhead(int screenHeight) const
{
    if (m_ahead.valid())
        return;
    m_aheadIsHalved = IsHalvedOn(screenHeight);
    // The file is read here, on the calling thread. The other thread gets its own copy of the
    // bytes and does not touch this object.
    m_ahead = std::async(std::launch::async, Pixels::Decode, Read(m_aheadIsHalved), LevelCount(m_aheadIsHalved));
}

std::vector<Pixels> Texture::TakeLevels(bool halved) const
{
    // Moving the future out empties m_ahead, so a result is taken once. One of the wrong detail is
    // dropped, which waits for its thread to end.
    if (auto ahead = std::move(m_ahead); ahead.valid() && m_aheadIsHalved == halved)
        return ahead.get();
    return Pixels::Decode(Read(halved), LevelCount(halved));
}

std::string Texture::Read(bool halved) const
{
    return Resources::Read(halved ? std::filesystem::path(m_file).replace_extension(".half.png").string() : m_file)
        .value_or("");
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* coverage, int pitch)
{
    // Subtracting cannot overflow, as x + width could.
    if (m_coverage.empty() || x < 0 || y < 0 || width < 0 || width > m_width - x || height > m_height - y)
        throw std::out_of_range("a block lies outside its texture");
    for (ptrdiff_t row = 0; row < height; ++row)
        std::copy_n(coverage + row * pitch, width, m_coverage.begin() + (y + row) * m_width + x);
    MarkRows(y, y + height);
}

void Texture::Clear()
{
    std::ranges::fill(m_coverage, 0);
    MarkRows(0, m_height);
}

void Texture::MarkRows(int from, int to)
{
    // The start of an empty range must not count. Rows 5 to 8 and then 20 to 24 leave 5 to 24.
    m_staleFrom = m_staleFrom < m_staleTo ? std::min(m_staleFrom, from) : from;
    m_staleTo = std::max(m_staleTo, to);
}

} // namespace engine
