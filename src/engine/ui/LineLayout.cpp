/*
 * Measures and places children in one pass each, both skipping the same children, so that the
 * aligned block fits what Arrange puts into it.
 */
#include "engine/ui/LineLayout.h"

namespace engine
{

Vec2 LineLayout::PreferredSize() const
{
    const int across = 1 - m_axis;
    Vec2 size(0);
    float gap = 0;
    for (const auto& child : GetNode().Children())
    {
        if (!TakesPart(*child))
            continue;
        // The gap is 0 before the first child only: sizes 10 and 20 with spacing 5 make 35.
        size[m_axis] += std::exchange(gap, m_spacing[m_axis]) + child->Size()[m_axis];
        // A stretching child takes its size from this node, so it must not help to decide it.
        if (!Stretches(*child, across))
            size[across] = glm::max(size[across], child->Size()[across]);
    }
    return size + PaddingSize();
}

void LineLayout::Arrange()
{
    const int across = 1 - m_axis;
    const bool downward = m_axis == 1;
    const Rect inner = InnerRect();
    const Rect block = AlignedBlock();
    float used = 0;
    for (const auto& child : GetNode().Children())
    {
        if (!TakesPart(*child))
            continue;
        if (Stretches(*child, across) && PaddingSize()[across] > 0)
        {
            Vec2 delta = child->SizeDelta();
            // Done before the size is read: padding of 10 on both sides makes the child 20
            // narrower than the node.
            delta[across] = -PaddingSize()[across];
            child->SetSizeDelta(delta);
        }
        const Vec2 size = child->Size();
        Vec2 corner = inner.min + (inner.Size() - size) * ToFractions(m_align);
        corner[m_axis] = downward ? block.max.y - used - size.y : block.min.x + used;
        PlaceCorner(*child, corner);
        used += size[m_axis] + m_spacing[m_axis];
    }
}

} // namespace engine
