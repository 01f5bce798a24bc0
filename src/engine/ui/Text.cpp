/*
 * Turns a string into coloured quads in three cached stages: the text becomes markup, the markup
 * is arranged into glyphs for the node's size, and the glyphs become quads. Setters only drop what
 * they have made stale, and each stage is worked out again when it is next asked for. Paint
 * compares a key before it reuses the quads. Link lookups read the same arranged glyphs, so a
 * press is tested against the letters where the layout puts them.
 */
#include "engine/ui/Text.h"

#include "engine/core/Service.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine
{

namespace
{

// Links are small targets; this much of the type size around one counts too.
constexpr float LinkReach = 0.2f;

} // namespace

void Text::Describe(Fields& field)
{
    Graphic::Describe(field);
    field("text", m_text);
    field("size", m_format.size);
    field("minSize", m_format.minSize);
    field("bold", m_format.bold);
    DescribeAlignment(field, m_format.align);
    field("wrap", m_format.wrap);
    field("overflow", m_format.overflow, {"shrink", "ellipsis", "spill"});
    field("lineSpacing", m_format.lineSpacing);
    field("rich", m_rich);
    field("shadow", m_shadow);
    field("shadowOffset", m_shadowOffset);
}

void Text::SetText(std::string_view text)
{
    if (Change(m_text, text))
        InvalidateLayout();
}

void Text::SetPlainText(std::string_view text)
{
    // SetText alone is not enough: with the same text and only the flag changed, it would keep the
    // old markup.
    if (Change(m_rich, false))
        InvalidateLayout();
    SetText(text);
}

std::string Text::ShownText() const
{
    // Parses afresh, because a const method can't fill the cached markup.
    return (m_rich ? Markup::Parse(m_text) : Markup::Plain(m_text)).ShownText();
}

void Text::SetFormat(const TextFormat& format)
{
    if (Change(m_format, format))
        InvalidateLayout();
}

void Text::InvalidateLayout()
{
    m_markup.reset();
    // The layout itself stays, but an empty box equals no size, so the next GetLayout arranges it
    // anew.
    m_layoutBox.reset();
    m_preferredFor.reset();
    InvalidateQuads();
}

void Text::InvalidateQuads()
{
    m_quadKey.reset();
}

const Markup& Text::GetMarkup()
{
    if (!m_markup)
        m_markup = m_rich ? Markup::Parse(m_text) : Markup::Plain(m_text);
    return *m_markup;
}

const TextLayout& Text::GetLayout()
{
    // Catches a resized node too, without anyone having to report it.
    if (const Vec2 box = GetNode().Size(); m_layoutBox != box)
    {
        m_layout.Arrange(Service<Font>(), GetMarkup(), m_format, box);
        m_layoutBox = box;
    }
    return m_layout;
}

Vec2 Text::PreferredSize(float width)
{
    if (m_preferredFor != width)
    {
        // A trial layout leaves the one on screen alone. Spill lets the text run past the height
        // of 0 at its full size.
        TextFormat format = m_format;
        format.overflow = TextOverflow::Spill;
        TextLayout trial;
        trial.Arrange(Service<Font>(), GetMarkup(), format, {width, 0});
        m_preferredSize = trial.Size();
        m_preferredFor = width;
    }
    return m_preferredSize;
}

Rect Text::BoxOf(const PlacedGlyph& glyph) const
{
    // The pen stands on the baseline. At size 50 and an ascent of 0.88 the box runs from 6 below
    // it to 44 above.
    const Vec2 corner = GetNode().LocalRect().min + glyph.pen + Vec2(0, (Font::Ascent - 1) * glyph.style.size);
    return {corner, corner + Vec2(glyph.Width(), glyph.style.size)};
}

// The result points into the cached markup, so it dies with the next InvalidateLayout.
const std::string* Text::LinkAt(Vec2 screenPoint)
{
    if (!IsRunning() || GetMarkup().links.empty())
        return nullptr;
    const Vec2 point = Canvas::ScreenToLocal(GetNode(), screenPoint);
    for (const PlacedGlyph& glyph : GetLayout().Glyphs())
    {
        const Rect box = BoxOf(glyph);
        // Only up and down: at size 20 that is 4 more units on either side. Where two reaches
        // overlap, the earlier glyph wins.
        const Vec2 reach(0, glyph.style.size * LinkReach);
        if (glyph.style.link >= 0 && Rect{box.min - reach, box.max + reach}.Contains(point))
            return &GetMarkup().links[static_cast<size_t>(glyph.style.link)];
    }
    return nullptr;
}

std::optional<Vec2> Text::LocateLink(std::string_view name)
{
    for (const PlacedGlyph& glyph : GetLayout().Glyphs())
        if (glyph.style.link >= 0 && GetMarkup().links[static_cast<size_t>(glyph.style.link)] == name)
            return Canvas::ToScreen(GetNode().ToWorld(Vec3(BoxOf(glyph).Center(), 0)));
    return std::nullopt;
}

void Text::OnPointerClick(const PointerEvent& event)
{
    // A copy, because a handler may set another text.
    if (const std::string* link = LinkAt(event.position))
        onLinkClick.Emit(std::string(*link));
}

void Text::Paint(QuadBatch& batch, Color tint, float pixelsPerUnit)
{
    // Colours are not in the key, since they are applied below. The atlas generation is read
    // before building: if a page fills meanwhile, the stored key is already out of date and the
    // next Paint builds again.
    if (const QuadKey key{GetNode().LocalRect(), pixelsPerUnit, Service<GlyphAtlas>().Generation()}; m_quadKey != key)
    {
        BuildQuads(pixelsPerUnit);
        m_quadKey = key;
    }
    // Tags, outlines and the shadow have hues of their own, but fade with the text.
    const Color own = GetColor() * tint;
    const Color faded = tint.WithAlpha(own.a);
    for (const Quad& quad : m_quads)
        batch.Add(quad.texture, quad.area, quad.uv, quad.color ? *quad.color * faded : own);
}

void Text::BuildQuads(float pixelsPerUnit)
{
    // Coats are added from back to front: shadow, outlines, letters.
    m_quads.clear();
    const auto forEachOutline = [this](auto visit) {
        for (const auto& component : GetNode().Components())
            if (const auto* outline = dynamic_cast<Outline*>(component.get()); outline && outline->IsRunning())
                visit(*outline);
    };
    if (m_shadow.a > 0)
    {
        // One shadow serves all outlines, grown to the widest, so it matches the outlined shape.
        float widest = 0;
        forEachOutline([&](const Outline& outline) { widest = glm::max(widest, outline.Width()); });
        AddCoat({m_shadow, widest, m_shadowOffset}, pixelsPerUnit);
    }
    forEachOutline([&](const Outline& outline) {
        if (outline.Width() > 0)
            AddCoat({outline.GetColor(), outline.Width()}, pixelsPerUnit);
    });
    AddCoat({}, pixelsPerUnit);
}

void Text::AddCoat(const Coat& coat, float pixelsPerUnit)
{
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const Vec2 corner = GetNode().LocalRect().min;
    // Rounded apart from the pen, so every glyph of a coat shifts alike: -3 units at 1.25 pixels
    // each is -3.75, hence -4 pixels.
    const Vec2 offset = glm::round(coat.offset * pixelsPerUnit);
    for (const PlacedGlyph& glyph : GetLayout().Glyphs())
    {
        const auto picture = atlas.Find(glyph.glyph, glyph.style.size * pixelsPerUnit, coat.grow * pixelsPerUnit);
        // Blank glyphs, such as a space, have no picture.
        if (!picture.texture)
            continue;
        // Whole pixels keep the glyph's picture aligned with the screen's, and so sharp.
        const Vec2 pen = glm::round((corner + glyph.pen) * pixelsPerUnit) + offset;
        const Rect area{(pen + picture.area.min) / pixelsPerUnit, (pen + picture.area.max) / pixelsPerUnit};
        m_quads.push_back({picture.texture, area, picture.uv, coat.color ? coat.color : glyph.style.color});
    }
}

} // namespace engine
