#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine
{

// A control that is clicked.
class Button : public Control
{
public:
    Button() : Control(true) {}

    Signal<> onClick;

private:
    void OnPointerClick(const PointerEvent& /*event*/) override
    {
        if (IsOperable())
            onClick.Emit();
    }
};

} // namespace engine
