/*
 * Sizes a node to its content plus padding, on the chosen axes only. The content is a layout if
 * there is one, else a text, else the node as it stands.
 */
#include "engine/ui/FitContent.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine
{

void FitContent::Describe(Fields& field)
{
    field("width", m_width);
    field("height", m_height);
    field("padding", m_padding);
    field("min", m_min);
    field("max", m_max);
}

Vec2 FitContent::ContentSize() const
{
    if (const auto layout = GetComponent<Layout>())
        return layout->PreferredSize();
    if (const auto text = GetComponent<Text>())
        return text->PreferredSize(m_width ? glm::max(m_max.x - m_padding.x, 0.0f) : GetNode().Size().x);
    // Arrange adds the padding again, so without content the size does not grow from pass to pass.
    return GetNode().Size() - m_padding;
}

void FitContent::Arrange()
{
    Node& node = GetNode();
    const Vec2 wanted = glm::max(ContentSize() + m_padding, m_min);
    const Anchors& anchors = node.GetAnchors();
    const Vec2 span = node.Parent() ? node.Parent()->Size() * (anchors.max - anchors.min) : Vec2(0);
    Vec2 delta = node.SizeDelta();
    // A size delta counts from the span between the anchors: to be 300 wide in a parent of 500
    // with anchors from 0 to 1, it is 300 - 500 = -200. The maximum is applied last and wins over
    // the minimum.
    for (const int axis : {0, 1})
        if (axis == 0 ? m_width : m_height)
            delta[axis] = (m_max[axis] > 0 ? glm::min(wanted[axis], m_max[axis]) : wanted[axis]) - span[axis];
    node.SetSizeDelta(delta);
}

} // namespace engine
