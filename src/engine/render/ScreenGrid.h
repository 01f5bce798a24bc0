#pragma once

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace engine
{

// A number for each small patch of the screen. Areas are in clip space, from -1 to 1.
class ScreenGrid
{
public:
    static constexpr int Columns = 128;
    static constexpr int Rows = 72;

    // The area that these vertices span; the whole screen when one of them is behind the viewer.
    template <class Vertex>
    static Rect Bounds(std::span<const Vertex> vertices)
    {
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vertex& vertex : vertices)
        {
            if (vertex.position.w <= 0)
                return {Vec2(-1), Vec2(1)};
            const Vec2 point = Vec2(vertex.position) / vertex.position.w;
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        }
        return bounds;
    }
    static bool IsOnScreen(const Rect& area) { return !area.Intersection({Vec2(-1), Vec2(1)}).IsEmpty(); }
    static Vec2 Corner(int column, int row) { return Vec2(column, row) * 2.0f / Vec2(Columns, Rows) - 1.0f; }

    uint16_t At(int column, int row) const { return m_rows[row][column]; }
    bool IsRowClear(int row) const { return m_rows[row] == Row{}; }
    void Clear() { m_rows = {}; }
    uint16_t Highest(const Rect& area) const;
    void Fill(const Rect& area, uint16_t value);

private:
    using Row = std::array<uint16_t, Columns>;

    std::array<Row, Rows> m_rows{};
};

} // namespace engine
