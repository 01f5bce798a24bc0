#include "engine/ui/text/GlyphAtlas.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{

namespace
{

// Enough for a small window. A larger window may need the larger page.
constexpr int FirstPageSide = 1024;
constexpr int LargestPageSide = 2048;
// A page that fills within so many frames of being begun is too small for what is shown, and the next is larger.
// One that lasted longer filled with glyphs of screens since left, and a fresh page of its size holds what is shown.
constexpr uint64_t ShortPageLife = 600;
// Clear pixels round each glyph, so that smooth sampling neither cuts its edge nor picks up a neighbour.
constexpr int Margin = 1;
constexpr int ShelfStep = 4;
// Sizes are told apart to a quarter of a pixel. Larger glyphs than the largest are magnified.
constexpr float StepsPerPixel = 4;
constexpr float LargestSize = 320;

} // namespace

GlyphAtlas::Picture GlyphAtlas::Find(Glyph glyph, float pixelSize, float outline)
{
    const float magnification = std::max(pixelSize / LargestSize, 1.0f);
    const auto steps = [&](float pixels) {
        return std::round(std::clamp(pixels / magnification, 0.0f, LargestSize) * StepsPerPixel);
    };
    const float sizeSteps = std::max(steps(pixelSize), 1.0f);
    const float outlineSteps = steps(outline);
    const uint64_t key = uint64_t{glyph.index} | uint64_t{glyph.bold} << 16 | static_cast<uint64_t>(sizeSteps) << 24 |
                         static_cast<uint64_t>(outlineSteps) << 40;

    // No quad of a later frame draws from a full page.
    if (!m_fullPages.empty() && m_turnedInFrame != Time::Frame())
        m_fullPages.clear();
    auto known = m_pictures.find(key);
    if (known == m_pictures.end())
    {
        const Picture packed =
            Pack(Service<Font>().Rasterise(glyph, sizeSteps / StepsPerPixel, outlineSteps / StepsPerPixel));
        known = m_pictures.emplace(key, packed).first;
    }
    Picture picture = known->second;
    picture.area = {picture.area.min * magnification, picture.area.max * magnification};
    return picture;
}

GlyphAtlas::Picture GlyphAtlas::Pack(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * Margin;
    const int height = bitmap.height + 2 * Margin;
    if (bitmap.pixels.empty() || std::max(width, height) > FirstPageSide)
        return {};
    Shelf* shelf = m_page ? ShelfFor(width, height) : nullptr;
    if (!shelf)
    {
        TurnPage();
        shelf = ShelfFor(width, height);
    }
    const int x = std::exchange(shelf->used, shelf->used + width);
    m_page->Write(x + Margin, shelf->y + Margin, bitmap.width, bitmap.height, bitmap.pixels.data(), bitmap.width);

    const auto side = static_cast<float>(m_page->Width());
    const Vec2 corner(bitmap.left - Margin, bitmap.top - bitmap.height - Margin);
    return {m_page.get(),
            {corner, corner + Vec2(width, height)},
            {Vec2(x, shelf->y + height) / side, Vec2(x + width, shelf->y) / side}};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height)
{
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : m_shelves)
        if (shelf.height == height && shelf.used + width <= m_page->Width())
            return &shelf;
    const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    return y + height <= m_page->Height() ? &m_shelves.emplace_back(Shelf{y, height}) : nullptr;
}

void GlyphAtlas::TurnPage()
{
    const uint64_t life = Time::Frame() - std::exchange(m_turnedInFrame, Time::Frame());
    int side = FirstPageSide;
    if (m_page)
    {
        side = life < ShortPageLife ? std::min(2 * m_page->Width(), LargestPageSide) : m_page->Width();
        // Quads of the frame that is being painted still point at the full page.
        m_fullPages.push_back(std::move(m_page));
        ++m_generation;
    }
    m_page = std::make_unique<Texture>(side, side);
    m_pictures.clear();
    m_shelves.clear();
}

} // namespace engine
