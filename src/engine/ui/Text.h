#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/text/TextLayout.h"

#include <string>

namespace engine
{

class Texture;

// Words in a rectangle. Unless told otherwise they wrap, and shrink rather than spill.
class Text : public Graphic, public PointerListener
{
public:
    // With the name of the link: <a href=name>shown</a>.
    Signal<const std::string&> onLinkClick;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    // For what a player wrote: switches tags off, for good.
    void SetPlainText(std::string_view text);
    // Without its tags.
    std::string ShownText() const;

    const TextFormat& GetFormat() const { return m_format; }
    void SetFormat(const TextFormat& format);

    // What it needs at its full type size when lines may be this wide; 0 is any width.
    Vec2 PreferredSize(float width = 0);
    // Where the glyphs stand now, from the rectangle's lower left corner.
    const TextLayout& GetLayout();
    // The screen point in the middle of a link's first character.
    std::optional<Vec2> LocateLink(std::string_view name);

    // For when an outline has changed.
    void InvalidateQuads();

    void Paint(QuadBatch& batch, Color tint, float pixelsPerUnit) override;
    bool WantsWholePixels() const override { return true; }
    bool TakesPressAt(Vec2 screenPoint) override { return LinkAt(screenPoint) != nullptr; }

protected:
    void Describe(Fields& field) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    // One pass over the glyphs: the shadow, an outline, or the letters themselves, which have no `color`.
    struct Coat
    {
        std::optional<Color> color;
        float grow = 0;
        Vec2 offset{0};
    };

    struct Quad
    {
        const Texture* texture = nullptr;
        Rect area;
        Rect uv;
        // None: the text's own.
        std::optional<Color> color;
    };

    // All that the quads depend on, besides the layout and the outlines.
    struct QuadKey
    {
        Rect rect;
        float pixelsPerUnit = 0;
        uint32_t atlasGeneration = 0;

        friend bool operator==(const QuadKey&, const QuadKey&) = default;
    };

    void InvalidateLayout();
    const Markup& GetMarkup();
    Rect BoxOf(const PlacedGlyph& glyph) const;
    const std::string* LinkAt(Vec2 screenPoint);
    void BuildQuads(float pixelsPerUnit);
    void AddCoat(const Coat& coat, float pixelsPerUnit);

    std::string m_text;
    TextFormat m_format;
    bool m_rich = true;
    Color m_shadow = Color::Clear();
    Vec2 m_shadowOffset{0, -3};

    std::optional<Markup> m_markup;
    TextLayout m_layout;
    std::optional<Vec2> m_layoutBox;
    std::optional<float> m_preferredFor;
    Vec2 m_preferredSize{0};
    std::vector<Quad> m_quads;
    std::optional<QuadKey> m_quadKey;
};

} // namespace engine
