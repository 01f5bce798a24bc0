/*
 * Holds the target and has the derived mask redraw as soon as it changes, with an empty rectangle
 * standing for no target.
 */
#include "screens/tutorial/GuidanceController.h"

#include "engine/ui/Canvas.h"

namespace hexleap
{

void GuidanceController::SetTarget(Ref<Node> newTarget)
{
    target = newTarget;
    RefreshMask();
}

Rect GuidanceController::TargetBounds() const
{
    return target ? Canvas::BoundsOf(*target) : Rect{};
}

} // namespace hexleap
