#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine
{

// The base of what a player operates. One that is switched off (SetEnabled) ignores presses and keeps its look; one
// that is not interactable ignores them and turns grey. Either way the press goes no further.
class Control : public Component, public PointerListener
{
public:
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { Change(m_interactable, interactable); }
    // Running, interactable, and in no group that is not.
    bool IsOperable() const;
    // It is being pressed, and shows it.
    bool LooksPressed() const { return m_feedback && m_held && m_hovered; }

protected:
    explicit Control(bool feedback) : m_feedback(feedback) {}

    void Describe(Fields& field) override;
    void OnDisable() override { m_held = false; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void SetPressState(bool held, bool hovered);

    bool m_interactable = true;
    bool m_feedback;
    bool m_held = false;
    bool m_hovered = false;
};

} // namespace engine
