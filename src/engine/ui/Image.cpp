/*
 * Paints a node's rectangle as plain colour, as a sprite in nine slices, or as plain colour around
 * a hole. An open hole takes precedence and covers the whole node, whatever the sprite and fill.
 * The other two ways work on the picture area and pass through AddPart, which cuts them to the
 * filled part.
 */
#include "engine/ui/Image.h"

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

#include <array>

namespace engine
{

namespace
{

constexpr float HoleCornerRadius = 16;
constexpr float HoleSoftness = 6;

// Adds the part of a textured rectangle that lies within `keep`.
void AddPart(QuadBatch& batch, const Texture* texture, const Rect& area, const Rect& uv, const Rect& keep, Color color)
{
    const Rect part = area.Intersection(keep);
    if (part.IsEmpty())
        return;
    // Cuts the texture along with the area instead of squeezing it: of an area 100 wide with uv
    // from 0 to 1, keeping the left 40 ends the uv at 1 - 60 * 0.01 = 0.4.
    const Vec2 uvPerUnit = uv.Size() / area.Size();
    batch.Add(texture, part, {uv.min + (part.min - area.min) * uvPerUnit, uv.max - (area.max - part.max) * uvPerUnit},
              color);
}

} // namespace

void Image::Describe(Fields& field)
{
    Graphic::Describe(field);
    field("sprite", m_sprite);
    field("keepAspect", m_keepAspect);
    field("borderScale", m_borderScale);
    field("fill", m_fill, {"none", "horizontal"});
    field("amount", m_amount);
    field.CloneOnly(m_hole);
}

void Image::Paint(QuadBatch& batch, Color tint, float /*pixelsPerUnit*/)
{
    const Color color = GetColor() * tint;
    const Rect area = PictureArea();
    if (area.IsEmpty())
        return;
    if (m_hole.IsOpen())
        PaintAroundHole(batch, color);
    else if (!m_sprite)
        AddPart(batch, nullptr, area, {}, FilledPart(area), color);
    else
        PaintSlices(batch, area, color);
}

Rect Image::PictureArea() const
{
    const Rect rect = GetNode().LocalRect();
    if (!m_keepAspect || !m_sprite)
        return rect;
    // The smaller ratio lets the whole sprite fit: one of 100 x 50 in a rectangle of 200 x 200
    // takes min(2, 4) = 2 and is painted 200 x 100, centred.
    const Vec2 ratio = rect.Size() / m_sprite->size;
    const Vec2 half = m_sprite->size * glm::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(const Rect& area) const
{
    if (!IsFilled())
        return area;
    return {area.min, {area.min.x + area.Size().x * m_amount, area.max.y}};
}

// Without a border, eight of the nine slices are empty.
void Image::PaintSlices(QuadBatch& batch, const Rect& area, Color color) const
{
    const Sprite& sprite = *m_sprite;
    // The border holds left, top, right and bottom in that order, while the corners here are the
    // lower left and the upper right.
    const Vec2 low(sprite.border.x, sprite.border.w);
    const Vec2 high(sprite.border.z, sprite.border.y);
    // In too small an area the whole rim shrinks, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    // With borders of 20 on both sides, an area 30 wide has room for 30 / 40 = 0.75, so each rim
    // becomes 15 wide and the middle vanishes.
    const float scale = glm::min(m_borderScale, glm::min(room.x, room.y));

    const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{sprite.uv.min, sprite.UvAt(low / sprite.size), sprite.UvAt(1.0f - high / sprite.size),
                         sprite.uv.max};
    // The fill cuts the finished slices, so the rim stays in place while the amount changes.
    const Rect keep = FilledPart(area);
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            AddPart(batch, sprite.texture.get(), {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, keep, color);
}

void Image::PaintAroundHole(QuadBatch& batch, Color color) const
{
    const Node& node = GetNode();
    // The hole is given in canvas points but the batch draws in the node's space, so its corners
    // are converted at each painting and the hole stays put when the node moves.
    const Rect hole{node.ToLocal({m_hole.center - m_hole.halfSize, 0}),
                    node.ToLocal({m_hole.center + m_hole.halfSize, 0})};
    // No corner radius may exceed half the shorter side: a rectangular hole of 20 x 60 gets 10,
    // not 16. A round hole uses exactly that half, which makes equal sides a circle.
    const float halfSide = glm::min(hole.Size().x, hole.Size().y) * 0.5f;
    batch.AddWithHole(node.LocalRect(), hole, m_hole.round ? halfSide : glm::min(HoleCornerRadius, halfSide),
                      HoleSoftness, color);
}

} // namespace engine
