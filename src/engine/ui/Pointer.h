#pragma once

#include "engine/core/Math.h"

namespace engine
{

// The primary pointer at one moment, in screen points.
struct PointerEvent
{
    Vec2 position{0};
    Vec2 pressPosition{0};
};

// For a component that answers the pointer, beside its Component base. A press goes to the nearest node with a listener
// on or above what was hit, and there to every listener that is running.
class PointerListener
{
public:
    virtual ~PointerListener() = default;

    // False leaves a press at this point to the nodes above.
    virtual bool TakesPressAt(Vec2 /*screenPoint*/) { return true; }

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Also when a drag takes the press over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // After the up, when the press ended over the node that it began on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    // Once a press has moved far enough it is offered to the listeners on and above what was hit; true takes it.
    virtual bool OnDragBegin(const PointerEvent& /*event*/) { return false; }
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    // Offered in the same way. Away from the player is positive.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

// For a component that lets the pointer through parts of its node's subtree, beside its Component base.
class PointerFilter
{
public:
    virtual ~PointerFilter() = default;

    // False lets a press at this point through to what lies beneath.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

} // namespace engine
