#include "engine/ui/LayoutElement.h"

namespace engine
{

void PlaceCorner(Node& node, Vec2 corner)
{
    // Rounding errors must not count as movement, or the layout would never come to rest.
    constexpr float Negligible = 0.01f;
    const Vec2 shift = corner - CornerOf(node);
    if (glm::length(shift) > Negligible)
        node.SetAnchoredPosition(node.AnchoredPosition() + shift);
}

Vec2 CornerOf(const Node& node)
{
    return Vec2(node.LocalPosition()) + node.LocalRect().min;
}

} // namespace engine
