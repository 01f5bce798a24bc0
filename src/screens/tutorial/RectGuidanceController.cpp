/*
 * Cuts the hole to the target's bounds, given as a centre and half the size.
 */
#include "screens/tutorial/RectGuidanceController.h"

#include "engine/ui/Image.h"

namespace hexleap
{

void RectGuidanceController::RefreshMask()
{
    const Rect bounds = TargetBounds();
    GetComponent<Image>()->SetRectHole(bounds.Center(), bounds.Size() * 0.5f);
}

} // namespace hexleap
