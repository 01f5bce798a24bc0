/*
 * Collects polygons as vertices and triangle indices, sorted into draw calls by texture. Both
 * forms of Add and AddWithHole lead to Emit, by way of Cutting when a clip is set. Emit moves the
 * corners to clip space, drops what is off the screen and asks ChooseCall where the indices go.
 * The view, transform, clip and look in force at that moment apply to the shape, so they must be
 * set before it is added.
 */
#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace engine
{
namespace
{

using Corner = QuadBatch::Corner;

// Each of the four sides of a clip can add a corner.
constexpr size_t MostClippedCorners = QuadBatch::MostCorners + 4;
constexpr int StepsPerHoleCorner = 16;

// As the shader does it for a texture.
Color Greyed(Color color)
{
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {brightness, brightness, brightness, color.a};
}

// A convex polygon that is being cut down to a rectangle.
class Cutting
{
public:
    // The polygon may have at most MostClippedCorners, as the copy is not checked. The matrix is
    // held by reference and must outlive this object.
    Cutting(std::span<const Corner> polygon, const Mat4& toWorld) : m_count(polygon.size()), m_toWorld(toWorld)
    {
        std::ranges::copy(polygon, m_corners.begin());
    }

    std::span<const Corner> Corners() const { return {m_corners.data(), m_count}; }

    void KeepInside(const Rect& rect)
    {
        for (const int axis : {0, 1})
        {
            Keep(axis, 1, rect.min[axis]);
            Keep(axis, -1, rect.max[axis]);
        }
    }

private:
    // Keeps what lies on the `side` (1 or -1) of `limit` along a world axis.
    void Keep(int axis, float side, float limit)
    {
        // How far a corner lies inside the limit, negative when outside. Shapes are flat, so the
        // matrix column for z is left out.
        const auto depth = [&](const Corner& corner) {
            const Vec2 p = corner.position;
            return side * (m_toWorld[0][axis] * p.x + m_toWorld[1][axis] * p.y + m_toWorld[3][axis] - limit);
        };
        if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; }))
            return;

        // A copy, because Push overwrites the corners while the loop still reads them.
        const auto before = m_corners;
        const size_t count = std::exchange(m_count, 0);
        for (size_t i = 0; i < count; ++i)
        {
            const Corner& from = before[i];
            const Corner& to = before[(i + 1) % count];
            if (depth(from) >= 0)
                Push(from);
            if ((depth(from) >= 0) != (depth(to) >= 0))
            {
                // From depth 2 to depth -6, t is 2 / 8 = 0.25. Exactly one of the two is negative
                // here, so the divisor is not 0.
                const float t = depth(from) / (depth(from) - depth(to));
                Push({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                      Mix(from.color, to.color, t)});
            }
        }
    }

    void Push(const Corner& corner)
    {
        if (m_count < m_corners.size())
            m_corners[m_count++] = corner;
    }

    std::array<Corner, MostClippedCorners> m_corners;
    size_t m_count;
    const Mat4& m_toWorld;
};

} // namespace

void QuadBatch::Clear()
{
    m_vertices.clear();
    // The calls stay and only their indices go, so the memory serves the next round. The view,
    // transform, clip and look also stay as they were.
    for (Call& call : m_calls)
        call.indices.clear();
    m_callCount = 0;
    m_lastCall.Clear();
}

void QuadBatch::SetView(const Mat4& worldToClip)
{
    m_view = worldToClip;
    m_toClip = m_view * m_transform;
}

void QuadBatch::SetScreenView(Vec2 size)
{
    Mat4 view(1);
    // In a view 800 wide, x = 400 lands on 1, the right edge of clip space.
    view[0][0] = 2 / size.x;
    view[1][1] = 2 / size.y;
    view[2][2] = 0;
    SetView(view);
}

void QuadBatch::SetTransform(const Mat4& localToWorld)
{
    m_transform = localToWorld;
    m_toClip = m_view * m_transform;
}

void QuadBatch::Add(const Texture* texture, const Rect& rect, const Rect& uv, Color color)
{
    const Corner corners[] = {{rect.min, uv.min, color},
                              {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color},
                              {rect.max, uv.max, color},
                              {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color}};
    Add(texture, corners);
}

void QuadBatch::Add(const Texture* texture, std::span<const Corner> polygon)
{
    if (polygon.size() > MostCorners)
        throw std::length_error("a polygon has too many corners");
    if (std::ranges::all_of(polygon, [](const Corner& corner) { return corner.color.a <= 0; }))
        return;
    if (!m_clip)
        return Emit(texture, polygon);

    // The clip is in world space, so the corners are measured through the transform, yet they stay
    // in their own space for Emit.
    Cutting cutting(polygon, m_transform);
    cutting.KeepInside(*m_clip);
    Emit(texture, cutting.Corners());
}

void QuadBatch::AddWithHole(const Rect& area, const Rect& hole, float cornerRadius, float softness, Color color)
{
    if (hole.IsEmpty())
        return Add(nullptr, area, {}, color);

    // Spokes run from the hole's rim, through its soft edge, to beyond the area, which then cuts them.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(hole.Size().x, hole.Size().y) / 2);
    const Vec2 core = hole.Size() / 2.0f - radius;
    const float beyond = radius + softness + glm::length(area.Size()) + glm::distance(area.Center(), hole.Center());
    // Each quarter has 17 spokes, from 0 to 90 degrees with both ends. Spokes 16 and 17 share the
    // angle of 90 degrees but start from different corner centres, so the band between them is a
    // straight side. Spoke 68 wraps round to spoke 0 and closes the ring.
    const auto spoke = [&](int index, float length, Color shade) {
        const int quarter = index / (StepsPerHoleCorner + 1) % 4;
        const float turn = static_cast<float>(index % (StepsPerHoleCorner + 1)) / StepsPerHoleCorner;
        const float angle = (static_cast<float>(quarter) + turn) * std::numbers::pi_v<float> / 2;
        const Vec2 side(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
        return Corner{hole.Center() + side * core + Vec2(std::cos(angle), std::sin(angle)) * length, {}, shade};
    };
    const auto band = [&](int index, float from, Color inner, float to) {
        const Corner corners[] = {spoke(index, from, inner), spoke(index, to, color), spoke(index + 1, to, color),
                                  spoke(index + 1, from, inner)};
        // `area` is in the shapes' own space, so this cut uses the identity. Add then applies the
        // clip, if there is one.
        const Mat4 unmoved(1);
        Cutting cutting(corners, unmoved);
        cutting.KeepInside(area);
        Add(nullptr, cutting.Corners());
    };
    for (int index = 0; index < 4 * (StepsPerHoleCorner + 1); ++index)
    {
        band(index, radius, color.WithAlpha(0), radius + softness);
        band(index, radius + softness, color, beyond);
    }
}

void QuadBatch::Emit(const Texture* texture, std::span<const Corner> polygon)
{
    if (polygon.size() < 3)
        return;
    const size_t first = m_vertices.size();
    for (const Corner& corner : polygon)
    {
        // Without a texture the colour is greyed here, before it is packed.
        Rgba8 color = Rgba8::From(m_look == Look::Grey && !texture ? Greyed(corner.color) : corner.color);
        // Under premultiplied blending, an alpha of 0 adds the colour to what is behind and covers
        // nothing.
        if (m_look == Look::Additive)
            color.a = 0;
        const Vec4 position = m_toClip[0] * corner.position.x + m_toClip[1] * corner.position.y + m_toClip[3];
        m_vertices.push_back({position, corner.uv, color, m_look == Look::Grey ? 1.0f : 0.0f});
    }

    // Must come before ChooseCall, so that a shape off the screen neither opens a call nor marks
    // the grid.
    const Rect bounds = ScreenGrid::Bounds<Vertex>(std::span(m_vertices).subspan(first));
    if (!ScreenGrid::IsOnScreen(bounds))
        return m_vertices.resize(first);

    auto& indices = ChooseCall(texture, bounds).indices;
    const auto base = static_cast<uint32_t>(first);
    // A fan around the first corner, which is why the polygon must be convex: 5 corners give 0 1
    // 2, 0 2 3 and 0 3 4.
    for (uint32_t i = 2; i < polygon.size(); ++i)
        indices.insert(indices.end(), {base, base + i - 1, base + i});
}

QuadBatch::Call& QuadBatch::ChooseCall(const Texture* texture, const Rect& bounds)
{
    // Joining a call before the highest one under these bounds would paint the shape beneath what
    // it should cover, so the search starts there. If a picture is call 0 and text over it call 1,
    // a second picture on top of the text finds 1, does not match, and opens call 2.
    size_t index = m_lastCall.Highest(bounds);
    while (index < m_callCount && m_calls[index].texture != texture)
        ++index;
    if (index == m_callCount)
    {
        // A call left from before Clear is used again before the list grows.
        if (++m_callCount > m_calls.size())
            m_calls.emplace_back();
        m_calls[index].texture = texture;
    }
    m_lastCall.Fill(bounds, static_cast<uint16_t>(index));
    return m_calls[index];
}

} // namespace engine
