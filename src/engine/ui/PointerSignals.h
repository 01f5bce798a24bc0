#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine
{

// Makes any node catch the pointer, and tells of it, without a button's look.
class PointerSignals : public Component, public PointerListener
{
public:
    Signal<> onDown;
    Signal<> onUp;
    Signal<> onClick;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { onDown.Emit(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { onUp.Emit(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { onClick.Emit(); }
};

} // namespace engine
