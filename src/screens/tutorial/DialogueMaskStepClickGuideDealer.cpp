/*
 * Lets presses through over the target and aims whichever mask the panel has at it.
 */
#include "screens/tutorial/DialogueMaskStepClickGuideDealer.h"

#include "engine/ui/UI.h"

namespace hexleap
{

bool DialogueMaskStepClickGuideDealer::IsRaycastLocationValid(Vec2 screenPos) const
{
    // True means that the panel takes the press; without a target it takes them all.
    return !target || !UI::Contains(*target, screenPos);
}

void DialogueMaskStepClickGuideDealer::initMask() const
{
    maskContainer->SetActive(true);
    const auto mask = circleMask ? Ref<GuidanceController>(circleMask) : Ref<GuidanceController>(rectMask);
    if (!mask)
        return;
    // Aimed before it is shown, so that no old hole appears.
    mask->SetTarget(target);
    mask->GetNode().SetActive(true);
}

} // namespace hexleap
