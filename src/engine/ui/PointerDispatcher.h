#pragma once

#include "engine/core/System.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace engine
{

class InputField;

// Turns the pointer's movements and presses into calls of pointer listeners, and gives the keys to the focused field.
class PointerDispatcher final : public System
{
public:
    PointerDispatcher() : System(Phase::Pointer) {}

    Ref<InputField> focus;

private:
    void Tick() override;
    void Hover(Ref<Node> target);
    void Press();
    void Move();
    void Release();
    void Send(Ref<Node> node, void (PointerListener::*handler)(const PointerEvent&)) const;

    PointerEvent m_event;
    uint64_t m_hoverCheckedAt = 0;
    Ref<Node> m_hovered;
    Ref<Node> m_pressed;
    Ref<Node> m_dragged;
};

} // namespace engine
