#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "framework/Callback.h"
#include "framework/Prelude.h"

namespace hexleap
{

// Notices a long press on the control beside it. The press still counts as that control's click.
class ButtonExtension : public Component, public PointerListener
{
public:
    // `cb` runs on every frame of a long press, `cb2` when it ends.
    void SetCallBack(Callback<> cb, Callback<> cb2);

private:
    void Describe(Fields& field) override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { EndPress(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { EndPress(); }
    // A control that goes from under the finger hears of no release.
    void OnDisable() override { EndPress(); }
    void EndPress();

    Callback<> m_LongPressCallBack;
    Callback<> m_PressUpCallBack;
    bool isDown = false;
    bool isPress = false; // down for longer than pressDurationTime
    float downTime = 0;
    float pressDurationTime = 1;
};

} // namespace hexleap
