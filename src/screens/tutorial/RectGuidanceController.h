#pragma once

#include "screens/tutorial/GuidanceController.h"

namespace hexleap
{

// A rectangular hole, there at once.
class RectGuidanceController : public GuidanceController
{
private:
    void RefreshMask() override;
    void OnLateUpdate() override { RefreshMask(); }
};

} // namespace hexleap
