#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace engine
{

void GridLayout::Describe(Fields& field)
{
    Layout::Describe(field);
    field("cell", m_cell);
    field("columns", m_columns);
}

int GridLayout::Columns() const
{
    if (m_columns > 0)
        return m_columns;
    const float pitch = std::max(m_cell.x + m_spacing.x, 1.0f);
    // Half a unit more, so that rounding does not cost a column that fits exactly.
    return std::max(static_cast<int>((InnerRect().Size().x + m_spacing.x + 0.5f) / pitch), 1);
}

Vec2 GridLayout::PreferredSize() const
{
    const auto count = std::ranges::count_if(GetNode().Children(), [](const auto& child) { return TakesPart(*child); });
    const int columns = Columns();
    // A set number of columns is the most a row holds: fewer children than that make a narrower grid.
    const auto used = m_columns > 0 && count > 0 ? std::min<decltype(count)>(count, columns) : columns;
    const Vec2 cells(used, (count + columns - 1) / columns);
    return glm::max(cells * (m_cell + m_spacing) - m_spacing, 0.0f) + PaddingSize();
}

void GridLayout::Arrange()
{
    const Rect block = AlignedBlock();
    const int columns = Columns();
    const Vec2 firstCorner(block.min.x, block.max.y - m_cell.y);
    int index = 0;
    for (const auto& child : GetNode().Children())
    {
        if (!TakesPart(*child))
            continue;
        child->SetSize(m_cell);
        PlaceCorner(*child, firstCorner + Vec2(index % columns, -(index / columns)) * (m_cell + m_spacing));
        ++index;
    }
}

} // namespace engine
