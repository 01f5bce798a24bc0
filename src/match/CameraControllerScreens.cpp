// Whom the camera hands the placement to when its intro is over.
#include "match/CameraController.h"

#include "screens/UIPanelManager.h"
#include "screens/match/UIGame.h"
#include "screens/tutorial/UIGuide_Game.h"

namespace hexleap
{

void CameraController::_BeginPlacement()
{
    const UIPanelManager& panels = UIPanelManager::Instance();
    if (const auto guide = panels.Get<UIGuide_Game>())
        guide->StartGuide();
    else if (const auto hud = panels.Get<UIGame>())
        hud->OnStartPutChess();
}

} // namespace hexleap
