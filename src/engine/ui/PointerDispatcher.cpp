/*
 * Each tick compares the pointer with the last one, settles which node is hovered, and then
 * handles press, release and wheel from that node. A press is remembered in m_pressed until it is
 * released or a listener takes it as a drag, when m_dragged replaces it. Handlers may destroy
 * nodes, so state is changed before they are called and node references are checked again
 * afterwards.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/core/Console.h"
#include "engine/core/Redraw.h"
#include "engine/core/Service.h"
#include "engine/render/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UI.h"

namespace engine
{

namespace
{

// In canvas units: an unsteady finger still clicks.
constexpr float DragThreshold = 16;

// Asks a node's running listeners in turn until one answers true. Any of them may destroy the node.
template <class Question>
bool Ask(Ref<Node> node, Question question)
{
    bool taken = false;
    // Goes by index and checks node and count each time, since a handler may change the components
    // or destroy the node.
    for (size_t i = 0; !taken && node && i < node->Components().size(); ++i)
    {
        Component& component = *node->Components()[i];
        if (auto* listener = dynamic_cast<PointerListener*>(&component); listener && component.IsRunning())
            Console::Guard("A pointer handler", [&] { taken = question(*listener); });
    }
    return taken;
}

// The first node, from this one upward, that takes the offer.
template <class Question>
Ref<Node> Offer(Ref<Node> node, Question question)
{
    while (node && !Ask(node, question))
        node = node ? node->Parent() : nullptr;
    return node;
}

} // namespace

void PointerDispatcher::Tick()
{
    // A frame's keys were typed before its press.
    if (focus)
        focus->ReadKeyboard();

    const Input& input = Service<Input>();
    const bool moved = std::exchange(m_event.position, input.PointerPosition()) != input.PointerPosition();
    if (moved && !input.WentDown())
        Move();

    // What lies under a resting pointer changes only with the picture.
    const bool pictureChanged = std::exchange(m_hoverCheckedAt, Redraw::Count()) != Redraw::Count();
    // During a drag the hovered node stays as it was. A press needs a new look first, because
    // Press takes the node from m_hovered.
    if (!m_dragged && (moved || pictureChanged || input.WentDown()))
        Hover(UI::PressTargetAt(m_event.position));

    // Press comes before release, so a tap within one frame still gives down, up and click.
    if (input.WentDown())
        Press();
    if (input.WentUp())
        Release();
    if (const float notches = input.Wheel(); notches != 0)
        Offer(m_hovered, [notches](PointerListener& listener) { return listener.OnWheel(notches); });
}

void PointerDispatcher::Hover(Ref<Node> target)
{
    if (target == m_hovered)
        return;
    Send(std::exchange(m_hovered, target), &PointerListener::OnPointerExit);
    Send(target, &PointerListener::OnPointerEnter);
}

void PointerDispatcher::Press()
{
    m_event.pressPosition = m_event.position;
    m_pressed = m_hovered;
    // A press on the field's own node keeps the focus; any other ends it before that node hears of
    // the press.
    if (focus && &focus->GetNode() != m_pressed.Get())
        focus->Unfocus();
    Send(m_pressed, &PointerListener::OnPointerDown);
}

void PointerDispatcher::Move()
{
    // The threshold grows with the canvas: at 2 pixels a unit it is 32.
    if (m_pressed && !m_dragged &&
        glm::distance(m_event.position, m_event.pressPosition) > DragThreshold * Canvas::PixelsPerUnit())
    {
        m_dragged = Offer(m_pressed, [this](PointerListener& listener) { return listener.OnDragBegin(m_event); });
        // Emptying m_pressed also means that no click follows a drag.
        if (m_dragged)
            Send(std::exchange(m_pressed, nullptr), &PointerListener::OnPointerUp);
    }
    Send(m_dragged, &PointerListener::OnDrag);
}

void PointerDispatcher::Release()
{
    Send(std::exchange(m_dragged, nullptr), &PointerListener::OnDragEnd);
    const Ref<Node> pressed = std::exchange(m_pressed, nullptr);
    Send(pressed, &PointerListener::OnPointerUp);
    if (pressed == m_hovered)
        Send(pressed, &PointerListener::OnPointerClick);
    // Makes the next tick see a changed picture and look again at what is hovered, which a drag
    // had put off.
    m_hoverCheckedAt = 0;
}

void PointerDispatcher::Send(Ref<Node> node, void (PointerListener::*handler)(const PointerEvent&)) const
{
    Ask(node, [&](PointerListener& listener) {
        (listener.*handler)(m_event);
        // Never counts as taken, so all running listeners on the node are called.
        return false;
    });
}

} // namespace engine
