/*
 * Maps areas of clip space to cells, to read the highest number in them or to overwrite them all.
 * Both ends of an area count, so a cell that is touched only in part is included.
 */
#include "engine/render/ScreenGrid.h"

namespace engine
{
namespace
{

int Cell(float coordinate, int count)
{
    // In this order a NaN comes out as 0.
    const float last = static_cast<float>(count - 1);
    // With 128 columns, 0 falls in cell 64, while 1 would give 128 and is held at 127.
    return static_cast<int>(std::min(last, std::max(0.0f, (coordinate + 1) * 0.5f * static_cast<float>(count))));
}

} // namespace

uint16_t ScreenGrid::Highest(const Rect& area) const
{
    const int left = Cell(area.min.x, Columns);
    const int right = Cell(area.max.x, Columns);
    uint16_t highest = 0;
    for (int row = Cell(area.min.y, Rows), top = Cell(area.max.y, Rows); row <= top; ++row)
        for (int column = left; column <= right; ++column)
            highest = std::max(highest, m_rows[row][column]);
    return highest;
}

void ScreenGrid::Fill(const Rect& area, uint16_t value)
{
    const int left = Cell(area.min.x, Columns);
    const int count = Cell(area.max.x, Columns) - left + 1;
    for (int row = Cell(area.min.y, Rows), top = Cell(area.max.y, Rows); row <= top; ++row)
        std::fill_n(m_rows[row].begin() + left, count, value);
}

} // namespace engine
