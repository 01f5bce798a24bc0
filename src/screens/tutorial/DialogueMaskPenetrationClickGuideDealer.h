#pragma once

#include "screens/tutorial/DialogueMaskStepClickGuideDealer.h"

namespace hexleap
{

// A tutorial panel whose masks can be taken away for a while.
class DialogueMaskPenetrationClickGuideDealer : public DialogueMaskStepClickGuideDealer
{
public:
    void ShowMask() const { SetMasksActive(true); }
    void HideMask() const { SetMasksActive(false); }

private:
    void SetMasksActive(bool active) const;
};

} // namespace hexleap
