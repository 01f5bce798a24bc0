/*
 * Gives layouts their shared geometry: which children count, the rectangle inside the padding, and
 * the aligned block that a subclass fills, sized by its own PreferredSize.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"

namespace engine
{

void Layout::Describe(Fields& field)
{
    field("spacing", m_spacing);
    field("padding", m_padding);
    DescribeAlignment(field, m_align);
}

bool Layout::Stretches(const Node& child, int axis)
{
    return child.GetAnchors().min[axis] != child.GetAnchors().max[axis];
}

bool Layout::TakesPart(const Node& child)
{
    return child.IsActiveSelf() && !child.IsDoomed() && !(Stretches(child, 0) && Stretches(child, 1));
}

Rect Layout::InnerRect() const
{
    const Rect rect = GetNode().LocalRect();
    // Y grows upward, so the bottom padding, w, goes to the lower corner and the top padding, y,
    // to the upper.
    return {rect.min + Vec2(m_padding.x, m_padding.w), rect.max - Vec2(m_padding.z, m_padding.y)};
}

Rect Layout::AlignedBlock() const
{
    const Rect inner = InnerRect();
    const Vec2 size = PreferredSize() - PaddingSize();
    // A block 60 wide, centred in 100, starts 20 in.
    const Vec2 corner = inner.min + (inner.Size() - size) * ToFractions(m_align);
    return {corner, corner + size};
}

} // namespace engine
