#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{
// A character's shape in one of the two weights.
struct Glyph
{
    std::uint16_t index = 0;
    bool bold = false;
    float advance = 0; // in ems
};

// A glyph's coverage, top row first. `left` and `top` lead from the pen to the first pixel, y up.
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

// The game's typeface, regular and bold. Making one throws, with a line for the player, when it is not installed.
class Font
{
public:
    // How far Chinese characters rise above the baseline, in ems; the rest of the em hangs below it.
    static constexpr float Ascent = 0.88f;

    // Starts the search for the files on another thread, for the Font that is made next.
    static void LocateAhead();

    Font();
    ~Font();

    Glyph Find(char32_t code, bool bold);

    // With `outline` (in pixels) the shape is grown by that much on every side.
    GlyphBitmap Rasterise(Glyph glyph, float pixelSize, float outline);

private:
    struct Faces;
    std::unique_ptr<Faces> m_faces;
};
} // namespace engine
