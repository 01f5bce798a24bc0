#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

#include <unordered_map>

namespace engine
{

// The glyphs that have been drawn, packed on one page. When that is full a fresh one takes its place.
class GlyphAtlas
{
public:
    struct Picture
    {
        // Null for a blank. It lasts at least as long as the frame in which the generation ends.
        const Texture* texture = nullptr;
        // In pixels from the pen.
        Rect area;
        Rect uv;
    };

    // `pixelSize` and `outline` are in pixels.
    Picture Find(Glyph glyph, float pixelSize, float outline);
    // Changes with the page; pictures found earlier must then be found again.
    uint32_t Generation() const { return m_generation; }

private:
    Picture Pack(const GlyphBitmap& bitmap);
    void TurnPage();

    std::unique_ptr<Texture> m_page;
    std::vector<std::unique_ptr<Texture>> m_fullPages;
    uint64_t m_turnedInFrame = 0;
    double m_turnedAt = 0;
    uint32_t m_generation = 0;
    std::unordered_map<uint64_t, Picture> m_pictures;

    // The page is filled in shelves, each holding glyphs of about one height.
    struct Shelf
    {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    Shelf* ShelfFor(int width, int height);
    std::vector<Shelf> m_shelves;
};

} // namespace engine
