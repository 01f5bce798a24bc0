#pragma once

#include "screens/tutorial/DialogueMaskPenetrationClickGuideDealer.h"

namespace hexleap
{

// The tutorial in the lobby: a few words and a circle of light. It opens with its row of the tutorial's table.
class UIGuide_EnterGame : public DialogueMaskPenetrationClickGuideDealer
{
private:
    void Init() override { m_PanelType = UIPanelType::Pop; }
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override;
};

} // namespace hexleap
