#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UIGuide_Game : public UIPanel
{
public:
    void ShowNext() {}
    void HideDialogue() {}

private:
    void Init() override {}
};

} // namespace hexleap
