/*
 * Switches the mask nodes themselves and leaves their container alone; a panel may have just one
 * of the two, hence the tests.
 */
#include "screens/tutorial/DialogueMaskPenetrationClickGuideDealer.h"

namespace hexleap
{

void DialogueMaskPenetrationClickGuideDealer::SetMasksActive(bool active) const
{
    if (rectMask)
        rectMask->GetNode().SetActive(active);
    if (circleMask)
        circleMask->GetNode().SetActive(active);
}

} // namespace hexleap
