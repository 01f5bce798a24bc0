#pragma once

#include "screens/tutorial/DialogueMaskPenetrationClickGuideDealer.h"

#include <deque>
#include <map>

namespace hexleap
{

// One page of the first match's script.
struct Dialogue
{
    int index = 0;
    Ref<Node> Current;
    Ref<Text> Text_Timer; // empty on a page that has no button and waits for the match
    const Dialogue* NextDialogue = nullptr;
};

// The script of the first match. Its pages go forward only: by their button, by their countdown, or when the match
// says so (match/GuideHooks.h).
class UIGuide_Game : public DialogueMaskPenetrationClickGuideDealer
{
public:
    // The pages that something hangs on.
    static constexpr int TeamPage = 2;
    static constexpr int PlacementPage = 5;
    static constexpr int DragPage = 6;
    static constexpr int FirstMovePage = 7;
    static constexpr int OpponentMovePage = 8;
    static constexpr int GiftPage = 11;
    static constexpr int OpenItemsPage = 12;
    static constexpr int ChooseItemPage = 13;
    static constexpr int FeedPage = 14;
    static constexpr int LastPage = 15;

    // The way of the dragon that the lesson is about.
    static constexpr Int3 HomeTile{-2, 0, -2};
    static constexpr Int3 PlacedTile{-3, 0, -1};
    static constexpr Int3 LessonTile{-3, 0, 0};
    static constexpr Int3 GoalTile{1, 0, 2};

    void StartGuide();
    void ShowNext();
    // Leaves the board to the player; the page stays the current one.
    void HideDialogue();
    // Points at the dragon that is to take the first step.
    void AskForFirstMove();

    bool IsOnPage(int index) const { return CurDialogue && CurDialogue->index == index; }
    bool IsShowingPage(int index) const { return IsOnPage(index) && CurDialogue->Current->IsActive(); }

    const Dialogue* CurDialogue = nullptr;
    // What waits until the page about the opponent's move has been read: the turn's banner, and then the move.
    Callback<> EmptyMoveCallBackBefore;
    Callback<> EmptyMoveCallBack;

private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoUpdate() override;

    void AddPage(int index, Ref<Node> page);
    void ShowPage();
    void ShowTimer() const;
    void RunAction(int index);

    void BeginPlacement();
    void AskForDrag();
    void BeginTurns();
    void LetOpponentMove();
    void AskForGift();
    void AskForWinningJump();

    std::map<int, void (UIGuide_Game::*)()> NextCallBackList;
    std::deque<Dialogue> m_pages;
    float timer = 0;
    Ref<Text> CurTimerText;
    bool m_hasStarted = false;
};

} // namespace hexleap
