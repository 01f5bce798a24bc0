#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

struct Dialogue
{
    int index = 0;
    Ref<Node> Current;
};

class UIGuide_Game : public UIPanel
{
public:
    void ShowNext() {}
    void HideDialogue() {}
    void HideMask() {}
    void StartGuide() {}

    Dialogue* CurDialogue = nullptr;
    Callback<> EmptyMoveCallBack;

private:
    void Init() override {}
};

} // namespace hexleap
