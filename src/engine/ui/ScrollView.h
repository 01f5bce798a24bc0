#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Pointer.h"

namespace engine
{

class Graphic;

// Moves its content behind the content's parent, the viewport, by drag and wheel.
class ScrollView : public Component, public PointerListener, public LayoutElement
{
public:
    Ref<Node> Content() const { return m_content; }

    // 1 at the top and 0 at the bottom; for a horizontal view 0 at the left and 1 at the right.
    float Position() const;
    void SetPosition(float position);

protected:
    void Describe(Fields& field) override;
    void OnWake() override;
    void OnDisable() override;

private:
    enum class Axis
    {
        Horizontal,
        Vertical
    };

    void OnUpdate() override;
    void Arrange() override;
    void OnPointerDown(const PointerEvent& /*event*/) override { m_speed = 0; }
    bool OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& /*event*/) override { m_dragging = false; }
    bool OnWheel(float notches) override;

    int AxisIndex() const { return static_cast<int>(m_axis); }
    // The way along its axis that the content moves as the offset grows.
    float Direction() const { return m_axis == Axis::Vertical ? 1 : -1; }
    float Range() const;
    float PointerOffset(Vec2 screenPoint) const;
    void JumpTo(float offset);
    void PlaceIndicator() const;

    Ref<Node> m_content;
    Axis m_axis = Axis::Vertical;
    Color m_indicatorColor{0.55f, 0.45f, 0.35f, 0.55f};
    Ref<Graphic> m_indicator;

    // How far the content's beginning lies outside the viewport.
    float m_offset = 0;
    float m_speed = 0;
    bool m_dragging = false;
    float m_grabOffset = 0;
    float m_lastOffset = 0;
};

} // namespace engine
