#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace hexleap
{

// On a dark picture: keeps a hole in it over a target, wherever that moves.
class GuidanceController : public Component
{
public:
    // An empty target closes the hole.
    void SetTarget(Ref<Node> newTarget);

protected:
    virtual void RefreshMask() = 0;
    // In canvas points.
    Rect TargetBounds() const;

private:
    Ref<Node> target;
};

} // namespace hexleap
