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
    // The pages that the match screens ask about.
    static constexpr int FirstMovePage = 7;
    static constexpr int OpenItemsPage = 12;
    static constexpr int ChooseItemPage = 13;

    void ShowNext() {}
    void HideDialogue() {}
    void HideMask() {}
    void StartGuide() {}
    // Whether that page is the current one; and whether it is also on screen.
    bool IsOnPage(int index) const { return CurDialogue && CurDialogue->index == index; }
    bool IsShowingPage(int index) const { return IsOnPage(index) && CurDialogue->Current->IsActiveSelf(); }

    Dialogue* CurDialogue = nullptr;
    Callback<> EmptyMoveCallBackBefore;
    Callback<> EmptyMoveCallBack;

private:
    void Init() override {}
};

} // namespace hexleap
