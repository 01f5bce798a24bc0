#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"
#include "engine/render/ScreenGrid.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine
{

class Texture;

// Gathers flat, textured shapes into few draw calls. They look as if painted in the order given, but one that
// overlaps nothing in between joins an earlier call with its texture, so pictures and text may alternate freely.
// A null texture draws plain colour; any other must last until the frame is drawn.
class QuadBatch
{
public:
    enum class Look
    {
        Normal,
        Grey,
        Additive
    };

    struct Corner
    {
        Vec2 position{0};
        Vec2 uv{0};
        Color color;
    };

    struct Vertex
    {
        Vec4 position;
        Vec2 uv;
        Rgba8 color;
        float grey;
    };

    struct Call
    {
        const Texture* texture = nullptr;
        std::vector<uint32_t> indices;
    };

    static constexpr size_t MostCorners = 12;

    void Clear();

    // From world space to the screen. For screen canvases: a view of this many units, centred on the origin.
    void SetView(const Mat4& worldToClip);
    void SetScreenView(Vec2 size);
    // From the space of the shapes that follow to world space.
    void SetTransform(const Mat4& localToWorld);
    // Cuts what follows to a rectangle in the world's x and y.
    void SetClip(const std::optional<Rect>& clip) { m_clip = clip; }
    void SetLook(Look look) { m_look = look; }

    // `uv.min` goes to `rect.min` and `uv.max` to `rect.max`.
    void Add(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
    // A convex polygon of at most MostCorners.
    void Add(const Texture* texture, std::span<const Corner> polygon);
    // Fills `area` but for a hole with rounded corners and an edge `softness` wide. A radius of half the hole's side
    // makes a circle.
    void AddWithHole(const Rect& area, const Rect& hole, float cornerRadius, float softness, Color color);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    std::span<const Call> Calls() const { return {m_calls.data(), m_callCount}; }

private:
    void Emit(const Texture* texture, std::span<const Corner> polygon);
    Call& ChooseCall(const Texture* texture, const Rect& bounds);

    Mat4 m_view{1};
    Mat4 m_transform{1};
    Mat4 m_toClip{1};
    std::optional<Rect> m_clip;
    Look m_look = Look::Normal;

    std::vector<Vertex> m_vertices;
    // Those beyond the count are kept for their memory.
    std::vector<Call> m_calls;
    size_t m_callCount = 0;
    // For each patch of the screen, the last call that paints on it.
    ScreenGrid m_lastCall;
};

} // namespace engine
