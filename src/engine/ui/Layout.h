#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/LayoutElement.h"

namespace engine
{

// The base of what lines up a node's active children. A child that stretches both ways is left alone, as a background.
class Layout : public Component, public LayoutElement
{
public:
    // What the children and the padding take up.
    virtual Vec2 PreferredSize() const = 0;

protected:
    explicit Layout(Alignment align) : m_align(align) {}

    void Describe(Fields& field) override;

    static bool Stretches(const Node& child, int axis);
    static bool TakesPart(const Node& child);
    Vec2 PaddingSize() const { return {m_padding.x + m_padding.z, m_padding.y + m_padding.w}; }
    Rect InnerRect() const;
    // Where the children go as a whole.
    Rect AlignedBlock() const;

    Vec2 m_spacing{0};
    Vec4 m_padding{0}; // left, top, right, bottom
    Alignment m_align;
};

} // namespace engine
