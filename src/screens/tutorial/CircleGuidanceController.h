#pragma once

#include "screens/tutorial/GuidanceController.h"

namespace hexleap
{

// A round hole that starts wider than the screen and closes in on its target.
class CircleGuidanceController : public GuidanceController
{
private:
    void RefreshMask() override;
    void OnLateUpdate() override;

    float _currentRadius = 0;
    float _shrinkVelocity = 0;
};

} // namespace hexleap
