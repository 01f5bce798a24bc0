#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/ToggleGroup.h"

namespace engine
{

// A control that is on or off.
class Toggle : public Control
{
public:
    Toggle() : Control(true) {}

    Signal<bool> onValueChanged;

    bool IsOn() const { return m_on; }
    // The toggle of its group that was on is switched off, and tells its handlers, first.
    void SetOn(bool on);

    Ref<ToggleGroup> Group() const { return m_group; }
    void SetGroup(Ref<ToggleGroup> group);

protected:
    void Describe(Fields& field) override;
    void OnWake() override;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void ShowState() const;
    void ClaimGroup();

    bool m_on = false;
    Ref<Node> m_mark;
    Ref<Node> m_offMark;
    Ref<ToggleGroup> m_group;
};

} // namespace engine
