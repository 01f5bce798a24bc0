/*
 * Follows the pointer to know whether a control is held and hovered, and asks for a redraw only
 * when that changes its pressed look.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace engine
{

bool Control::IsOperable() const
{
    // Starts at the control's own node and climbs to the root, so one running group that is not
    // interactable blocks it from any height.
    for (Ref<Node> node = &GetNode(); node; node = node->Parent())
        if (const auto group = node->GetComponent<CanvasGroup>();
            group && group->IsRunning() && !group->IsInteractable())
            return false;
    return IsRunning() && m_interactable;
}

void Control::Describe(Fields& field)
{
    field("interactable", m_interactable);
    field("feedback", m_feedback);
}

void Control::OnPointerEnter(const PointerEvent& /*event*/)
{
    // The held state is kept on entering and leaving, so a press dragged off the control and back
    // looks pressed again.
    SetPressState(m_held, true);
}

void Control::OnPointerExit(const PointerEvent& /*event*/)
{
    SetPressState(m_held, false);
}

void Control::OnPointerDown(const PointerEvent& /*event*/)
{
    SetPressState(IsOperable(), true);
}

void Control::OnPointerUp(const PointerEvent& /*event*/)
{
    SetPressState(false, m_hovered);
}

void Control::SetPressState(bool held, bool hovered)
{
    // Must be read before the fields change, or there is nothing to compare with.
    const bool lookedPressed = LooksPressed();
    m_held = held;
    m_hovered = hovered;
    if (LooksPressed() != lookedPressed)
        GetNode().RequestRedraw();
}

} // namespace engine
