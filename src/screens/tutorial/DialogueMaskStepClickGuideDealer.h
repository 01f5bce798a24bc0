#pragma once

#include "engine/ui/Pointer.h"
#include "screens/UIPanel.h"
#include "screens/tutorial/CircleGuidanceController.h"
#include "screens/tutorial/GuideController.h"
#include "screens/tutorial/RectGuidanceController.h"

namespace hexleap
{

// A panel that darkens the screen and takes every press, except over its target.
class DialogueMaskStepClickGuideDealer : public UIPanel, public PointerFilter
{
public:
    static constexpr GuideStepType guideType = GuideStepType::DialogueMaskPenetrationClick;

    bool IsRaycastLocationValid(Vec2 screenPos) const override;

protected:
    // Shows the mask with its hole over the target; the round one, if there are both.
    void initMask() const;

    Ref<Node> maskContainer;
    Ref<CircleGuidanceController> circleMask;
    Ref<RectGuidanceController> rectMask;
    Ref<Node> target;
};

} // namespace hexleap
