#include "engine/ui/text/GlyphAtlas.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{

namespace
{

// What a canvas 720 pixels high shows fills most of a page of 1024. Glyphs grow with the canvas, and pages with them.
constexpr float CanvasHeightForSmallestPage = 720;
constexpr int SmallestPageSide = 1024;
constexpr int LargestPageSide = 2048;
// A page that fills within so many seconds of being begun is too small for what is shown, and the next is larger.
// One that lasted longer filled with glyphs of screens since left, and a fresh page of its size holds what is shown.
constexpr double ShortPageLife = 60;
// Clear pixels round each glyph, so that smooth sampling neither cuts its edge nor picks up a neighbour.
constexpr int Margin = 1;
constexpr int ShelfStep = 4;
// Sizes are told apart to a quarter of a pixel. Larger glyphs than the largest are magnified.
constexpr float StepsPerPixel = 4;
constexpr float LargestSize = 320;

int SideForWindow()
{
    const float needed =
        SmallestPageSide * Canvas::PixelsPerUnit() * Canvas::ReferenceSize.y / CanvasHeightForSmallestPage;
    int side = SmallestPageSide;
    while (side < needed && side < LargestPageSide)
        side *= 2;
    return side;
}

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
    if (bitmap.pixels.empty() || std::max(width, height) > SmallestPageSide)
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
    m_turnedInFrame = Time::Frame();
    const double life = Time::Now() - std::exchange(m_turnedAt, Time::Now());
    int side = SideForWindow();
    if (m_page)
    {
        const int grown = life < ShortPageLife ? 2 * m_page->Width() : m_page->Width();
        side = std::clamp(grown, side, LargestPageSide);
        // Quads of the frame that is being painted still point at the full page.
        m_fullPages.push_back(std::move(m_page));
        ++m_generation;
    }
    m_page = std::make_unique<Texture>(side, side);
    m_pictures.clear();
    m_shelves.clear();
}

} // namespace engine
