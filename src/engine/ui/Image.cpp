#include "engine/ui/Image.h"

#include "engine/render/QuadBatch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

#include <array>
#include <cmath>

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
    const Vec2 uvPerUnit = uv.Size() / area.Size();
    batch.Add(texture, part, {uv.min + (part.min - area.min) * uvPerUnit, uv.max - (area.max - part.max) * uvPerUnit},
              color);
}

// Where a ray from the middle of the unit square meets its edge, after this share of a clockwise turn from the top.
Vec2 EdgePoint(float turn)
{
    const float angle = glm::radians(turn * 360);
    const Vec2 ray(std::sin(angle), std::cos(angle));
    return 0.5f + 0.5f * ray / glm::max(std::abs(ray.x), std::abs(ray.y));
}

} // namespace

void Image::Describe(Fields& field)
{
    Graphic::Describe(field);
    field("sprite", m_sprite);
    field("keepAspect", m_keepAspect);
    field("borderScale", m_borderScale);
    field("fill", m_fill, {"none", "horizontal", "vertical", "radial"});
    field("amount", m_amount);
    field("reverse", m_reverse);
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
    else if (m_fill == Fill::Radial && m_amount < 1)
        PaintSector(batch, area, color);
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
    const Vec2 ratio = rect.Size() / m_sprite->size;
    const Vec2 half = m_sprite->size * glm::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(const Rect& area) const
{
    if (m_fill != Fill::Horizontal && m_fill != Fill::Vertical)
        return area;
    const int axis = m_fill == Fill::Horizontal ? 0 : 1;
    const float length = area.Size()[axis] * m_amount;
    Rect part = area;
    if (m_reverse)
        part.min[axis] = area.max[axis] - length;
    else
        part.max[axis] = area.min[axis] + length;
    return part;
}

// Without a border, eight of the nine slices are empty.
void Image::PaintSlices(QuadBatch& batch, const Rect& area, Color color) const
{
    const Sprite& sprite = *m_sprite;
    const Vec2 low(sprite.border.x, sprite.border.w);
    const Vec2 high(sprite.border.z, sprite.border.y);
    // In too small an area the whole rim shrinks, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    const float scale = glm::min(m_borderScale, glm::min(room.x, room.y));

    const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{sprite.uv.min, sprite.UvAt(low / sprite.size), sprite.UvAt(1.0f - high / sprite.size),
                         sprite.uv.max};
    const Rect keep = FilledPart(area);
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            AddPart(batch, sprite.texture.get(), {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                    {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, keep, color);
}

// A fan of triangles, each an eighth of a turn: from the middle of a side to a corner, or the other way.
void Image::PaintSector(QuadBatch& batch, const Rect& area, Color color) const
{
    const auto corner = [&](Vec2 fraction) {
        if (m_reverse)
            fraction.x = 1 - fraction.x;
        return QuadBatch::Corner{area.min + fraction * area.Size(), m_sprite ? m_sprite->UvAt(fraction) : Vec2(0),
                                 color};
    };
    constexpr float Eighth = 0.125f;
    for (int eighth = 0; static_cast<float>(eighth) * Eighth < m_amount; ++eighth)
    {
        const float from = static_cast<float>(eighth) * Eighth;
        const std::array triangle{corner(Vec2(0.5f)), corner(EdgePoint(from)),
                                  corner(EdgePoint(glm::min(from + Eighth, m_amount)))};
        batch.Add(m_sprite ? m_sprite->texture.get() : nullptr, triangle);
    }
}

void Image::PaintAroundHole(QuadBatch& batch, Color color) const
{
    const Node& node = GetNode();
    const Rect hole{node.ToLocal({m_hole.center - m_hole.halfSize, 0}),
                    node.ToLocal({m_hole.center + m_hole.halfSize, 0})};
    const float halfSide = glm::min(hole.Size().x, hole.Size().y) * 0.5f;
    batch.AddWithHole(node.LocalRect(), hole, m_hole.round ? halfSide : glm::min(HoleCornerRadius, halfSide),
                      HoleSoftness, color);
}

} // namespace engine
