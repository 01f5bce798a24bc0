#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Markup.h"

#include <span>

namespace engine
{
// What becomes of a text that is too large for its box.
enum class TextOverflow
{
    Shrink,   // smaller type, then an ellipsis
    Ellipsis, // cut short with "…"
    Spill,    // runs over the edges
};

struct TextFormat
{
    float size = 32;
    float minSize = 0; // where shrinking stops; 0: six tenths of the size
    float lineSpacing = 1.3f;
    Alignment align = Alignment::Center;
    bool bold = false;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Shrink;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct PlacedGlyph
{
    char32_t code = 0;
    Glyph glyph;
    CharacterStyle style; // with the size that it ended up at
    Vec2 pen{};           // on the baseline, from the box's lower left corner

    float Width() const { return glyph.advance * style.size; }
};

// Breaks a text into lines and places its glyphs in a box. A side of 0 or less sets no limit.
class TextLayout
{
public:
    void Arrange(Font& font, const Markup& markup, const TextFormat& format, Vec2 box);

    // One for each character, blanks and line feeds too, up to where the text was cut.
    std::span<const PlacedGlyph> Glyphs() const { return m_glyphs; }
    Vec2 Size() const { return m_size; }

private:
    struct Line
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;
    };

    void Shape(Font& font, const Markup& markup, const TextFormat& format, float scale);
    void BreakLines(const TextFormat& format, float scale, float width);
    std::size_t LineEnd(std::size_t begin, float width) const;
    Line Measure(std::size_t begin, std::size_t end, float emptySize) const;
    std::size_t LinesWithin(float height, float lineSpacing) const;
    bool Fits(Vec2 limit, float lineSpacing) const;
    void CutShort(Font& font, Vec2 limit, float lineSpacing);
    void Place(const TextFormat& format, Vec2 box);

    std::vector<PlacedGlyph> m_glyphs;
    std::vector<Line> m_lines;
    Vec2 m_size{};
};
} // namespace engine
