/*
 * Fits styled text into a box by trial: Shape looks up a glyph for each character at the present
 * scale, BreakLines divides them into lines, and Fits decides whether a smaller scale has to be
 * tried. What is still too large is cut with an ellipsis unless it may spill, and Place then sets
 * the pens. Lines are index ranges into m_glyphs, so the steps must run in this order, and a new
 * Shape makes the old lines meaningless.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine
{
namespace
{
constexpr float NoLimit = std::numeric_limits<float>::infinity();
constexpr float Slack = 0.5f; // so that a box made from a text's own size always holds it
constexpr float DefaultLeastScale = 0.6f;
constexpr float ShrinkStep = 0.94f;
constexpr char32_t EllipsisMark = U'…';
constexpr char32_t FirstWideCharacter = 0x2E80;
constexpr std::u32string_view NeverStartsLine = U"，。、；：？！）》」』】〉〕”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view NeverEndsLine = U"（《「『【〈〔“‘￥([{$";

bool IsBlank(char32_t code)
{
    return code <= U' ' || code == U'\u3000';
}

// The two lists win over everything else: no break comes before a comma, even after a blank.
// Otherwise a line may break after a blank or a hyphen and on either side of a wide character.
bool MayBreakBetween(char32_t before, char32_t after)
{
    if (NeverStartsLine.find(after) != NeverStartsLine.npos || NeverEndsLine.find(before) != NeverEndsLine.npos)
        return false;
    return IsBlank(before) || before == U'-' || before >= FirstWideCharacter || after >= FirstWideCharacter;
}
} // namespace

void TextLayout::Arrange(Font& font, const Markup& markup, const TextFormat& format, Vec2 box)
{
    const Vec2 limit(box.x > 0 ? box.x + Slack : NoLimit, box.y > 0 ? box.y + Slack : NoLimit);
    float leastScale = 1;
    if (format.overflow == TextOverflow::Shrink)
        leastScale = format.minSize > 0 ? std::min(format.minSize / format.size, 1.0f) : DefaultLeastScale;

    // With size 32 and minSize 24 the scales are 1, 0.94, 0.88, 0.83, 0.78 and finally 0.75, since
    // max keeps the last step from passing the floor.
    for (float scale = 1;; scale = std::max(scale * ShrinkStep, leastScale))
    {
        Shape(font, markup, format, scale);
        BreakLines(format, scale, format.wrap ? limit.x : NoLimit);
        if (scale <= leastScale || Fits(limit, format.lineSpacing))
            break;
    }
    if (format.overflow != TextOverflow::Spill && !Fits(limit, format.lineSpacing))
        CutShort(font, limit, format.lineSpacing);
    Place(format, box);
}

void TextLayout::Shape(Font& font, const Markup& markup, const TextFormat& format, float scale)
{
    m_glyphs.clear();
    for (const auto& [code, style] : markup.characters)
    {
        // Control characters keep an entry, so that glyphs and characters share their indexes, but
        // only a tab takes up room.
        const bool isControl = code < U' ';
        PlacedGlyph placed{code, font.Find(isControl ? U' ' : code, format.bold || style.bold), style};
        if (isControl && code != U'\t')
            placed.glyph.advance = 0;
        placed.style.size = (style.size > 0 ? style.size : format.size) * scale;
        m_glyphs.push_back(placed);
    }
}

void TextLayout::BreakLines(const TextFormat& format, float scale, float width)
{
    m_lines.clear();
    std::size_t begin = 0;
    // Runs at least once: an empty text still gets one line, which LinesWithin counts on.
    do
    {
        m_lines.push_back(Measure(begin, LineEnd(begin, width), format.size * scale));
        begin = m_lines.back().end;
    } while (begin < m_glyphs.size());
}

// With glyphs 10 wide and a width of 35, "ab cd" gives 3: the 'c' reaches 40, and the last break
// lies before it. "abcd" offers no break and is cut before the 'd', also at 3.
std::size_t TextLayout::LineEnd(std::size_t begin, float width) const
{
    std::size_t lastBreak = begin;
    float used = 0;
    for (std::size_t i = begin; i < m_glyphs.size(); ++i)
    {
        const char32_t code = m_glyphs[i].code;
        if (code == U'\n')
            return i + 1;
        used += m_glyphs[i].Width();
        // Blanks hang over the edge, and a line always takes its first character.
        if (i == begin || IsBlank(code))
            continue;
        if (MayBreakBetween(m_glyphs[i - 1].code, code))
            lastBreak = i;
        if (used > width)
            return lastBreak > begin ? lastBreak : i;
    }
    return m_glyphs.size();
}

TextLayout::Line TextLayout::Measure(std::size_t begin, std::size_t end, float emptySize) const
{
    Line line{begin, end, 0, begin == end ? emptySize : 0};
    float used = 0;
    for (std::size_t i = begin; i < end; ++i)
    {
        used += m_glyphs[i].Width();
        line.size = std::max(line.size, m_glyphs[i].style.size);
        // Trailing blanks do not count, so they neither make a line too wide nor shift its
        // alignment.
        if (!IsBlank(m_glyphs[i].code))
            line.width = used;
    }
    return line;
}

// The first line always counts, and the gaps above the first and below the last may stick out.
std::size_t TextLayout::LinesWithin(float height, float lineSpacing) const
{
    float used = m_lines.front().size;
    std::size_t count = 1;
    while (count < m_lines.size() && (used += m_lines[count].size * lineSpacing) <= height)
        ++count;
    return count;
}

bool TextLayout::Fits(Vec2 limit, float lineSpacing) const
{
    return LinesWithin(limit.y, lineSpacing) == m_lines.size() &&
           std::ranges::all_of(m_lines, [&](const Line& line) { return line.width <= limit.x; });
}

void TextLayout::CutShort(Font& font, Vec2 limit, float lineSpacing)
{
    const auto tooWide = std::ranges::find_if(m_lines, [&](const Line& line) { return line.width > limit.x; });
    // If no line is too wide, the second value is one more than the number of lines, and the
    // height alone decides.
    m_lines.resize(std::min(LinesWithin(limit.y, lineSpacing), std::size_t(tooWide - m_lines.begin()) + 1));

    Line& last = m_lines.back();
    PlacedGlyph mark = m_glyphs[last.begin];
    mark.code = EllipsisMark;
    mark.glyph = font.Find(EllipsisMark, mark.glyph.bold);

    std::size_t end = last.begin;
    // The mark's width is counted first. The mark is added even if nothing else fits beside it.
    for (float used = mark.Width(); end < last.end && (used += m_glyphs[end].Width()) <= limit.x;)
        ++end;
    m_glyphs.resize(end);
    m_glyphs.push_back(mark);
    last = Measure(last.begin, m_glyphs.size(), last.size);
}

void TextLayout::Place(const TextFormat& format, Vec2 box)
{
    m_size = {};
    for (const Line& line : m_lines)
        m_size = {std::max(m_size.x, line.width), m_size.y + line.size * format.lineSpacing};

    const Vec2 align = ToFractions(format.align);
    // y grows upwards, so this is the upper edge of the text: 26 high in a box of 100, at a
    // fraction of 0.5, it is 37 + 26 = 63.
    float top = (box.y - m_size.y) * align.y + m_size.y;
    for (const Line& line : m_lines)
    {
        const float halfGap = (format.lineSpacing - 1) / 2;
        Vec2 pen((box.x - line.width) * align.x, top - line.size * (halfGap + Font::Ascent));
        for (std::size_t i = line.begin; i < line.end; ++i)
        {
            m_glyphs[i].pen = pen;
            pen.x += m_glyphs[i].Width();
        }
        top -= line.size * format.lineSpacing;
    }
}
} // namespace engine
