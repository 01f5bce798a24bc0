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

    static constexpr float _shrinkTime = 0.3f;

    float _radius = 0; // where it comes to rest
    float _currentRadius = 0;
    float _shrinkVelocity = 0;
};

} // namespace hexleap
