/*
 * Turns an alignment into fractions of a rectangle and binds it to its field names.
 */
#include "engine/ui/Alignment.h"

#include "engine/scene/Fields.h"

namespace engine
{

Vec2 ToFractions(Alignment alignment)
{
    const int cell = static_cast<int>(alignment);
    // The enum runs in rows of three from the bottom: Right is 5, so column 2 of row 1, giving (1,
    // 0.5).
    return Vec2(cell % 3, cell / 3) * 0.5f;
}

void DescribeAlignment(Fields& field, Alignment& alignment)
{
    // The names must stand in the order of the enum.
    field("align", alignment,
          {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
}

} // namespace engine
