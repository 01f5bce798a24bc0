#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine
{

// A number chosen by dragging from left to right. Switched off, it is a progress bar.
class Slider : public Control
{
public:
    Slider() : Control(false) {}

    Signal<float> onValueChanged;

    float Value() const { return m_value; }
    // Kept within the range.
    void SetValue(float value);

protected:
    void Describe(Fields& field) override;
    void OnWake() override { ShowValue(); }

private:
    // A progress bar leaves presses to the control that it is a part of.
    bool TakesPressAt(Vec2 /*screenPoint*/) override { return IsRunning(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool OnDragBegin(const PointerEvent& /*event*/) override { return IsOperable(); }
    void OnDrag(const PointerEvent& event) override;
    void ShowValue() const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    Ref<Node> m_fill;
    Ref<Node> m_handle;
};

} // namespace engine
