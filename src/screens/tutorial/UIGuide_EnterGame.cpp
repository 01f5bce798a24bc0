#include "screens/tutorial/UIGuide_EnterGame.h"

#include "framework/Log.h"
#include "framework/config/LobbyRows.h"
#include "screens/UIPanelManager.h"

namespace hexleap
{

void UIGuide_EnterGame::DoOpen(const PanelArgs& args)
{
    maskContainer = Find("MaskContainer");
    circleMask = Find<CircleGuidanceController>("MaskContainer/CircleMask");

    const M_Guide* row = args.At<const M_Guide*>(0).value_or(nullptr);
    if (row && !row->GuideText.empty())
        Find<Text>("Dialogue/Text_Guide")->SetText(row->GuideText[0]);
    target = row && !row->GuideUIStepParameters.empty() ? TryFind(row->GuideUIStepParameters[0]) : nullptr;
    // A mask without a hole would lock the lobby for good.
    if (target)
        initMask();
    else
        Log::Warning("The lobby's tutorial has nothing to point at");
}

void UIGuide_EnterGame::DoClose()
{
    // A log-out also removes the panel, and so does a login that finds the tutorial finished. Neither is a step.
    GuideController& guide = GuideController::Instance();
    if (!UIPanelManager::Instance().IsClearing() && !guide.HasComplete)
        guide.SynStep();
}

} // namespace hexleap
