/*
 * Leads the first match through a chain of dialogue pages. DoOpen links the pages, StartGuide
 * shows the first, and a press on a page's button or the end of its countdown runs the action
 * listed for its index. Plain pages just go on to the next one; the others hide the dialogue and
 * make the player or the opponent act, and ShowNext resumes from the page that was hidden. Some
 * pages also report a step to the server as they appear.
 */
#include "screens/tutorial/UIGuide_Game.h"

#include "board/BoardCell.h"
#include "engine/core/Time.h"
#include "framework/DelayUtility.h"
#include "framework/Log.h"
#include "match/GameManager.h"
#include "match/GuideHooks.h"
#include "online/net/Requests.h"
#include "screens/UIPanelManager.h"
#include "screens/match/UIGame.h"

#include <algorithm>

namespace hexleap
{
namespace
{

constexpr float PageSeconds = 30;
// For the placement's banner to pass.
constexpr float PlacementPause = 2;

// The pages whose appearance is a step for the server.
constexpr int synStep[] = {UIGuide_Game::TeamPage, UIGuide_Game::PlacementPage, UIGuide_Game::FirstMovePage,
                           UIGuide_Game::OpponentMovePage, UIGuide_Game::LastPage};

// Replaces the demand of the page before: which piece must act, and on which tile.
void Require(Int3 start, Int3 end)
{
    GuideController::Instance().m_GuideStart = start;
    GuideController::Instance().m_GuideEnd = end;
}

} // namespace

void UIGuide_Game::Init()
{
    m_PanelType = UIPanelType::Pop;
    // Every page first gets the plain action, and the special ones are overwritten below, so this
    // loop has to come first.
    for (int index = 1; index <= LastPage; ++index)
        NextCallBackList[index] = &UIGuide_Game::ShowNext;
    NextCallBackList[PlacementPage] = &UIGuide_Game::BeginPlacement;
    NextCallBackList[DragPage] = &UIGuide_Game::AskForDrag;
    NextCallBackList[FirstMovePage] = &UIGuide_Game::BeginTurns;
    NextCallBackList[OpponentMovePage] = &UIGuide_Game::LetOpponentMove;
    NextCallBackList[GiftPage] = &UIGuide_Game::AskForGift;
    NextCallBackList[LastPage] = &UIGuide_Game::AskForWinningJump;
}

void UIGuide_Game::DoOpen(const PanelArgs& /*args*/)
{
    // Opening the panel again must not add the pages twice or go back to the first.
    if (CurDialogue)
        return;
    maskContainer = Find("MaskContainer");
    rectMask = Find<RectGuidanceController>("MaskContainer/RectMask");
    // Pages are numbered from 1 without gaps; the first missing number ends the search.
    for (int index = 1; const Ref<Node> page = TryFind("Dialogue" + std::to_string(index)); ++index)
        AddPage(index, page);
    CurDialogue = m_pages.empty() ? nullptr : &m_pages.front();
}

void UIGuide_Game::AddPage(int index, Ref<Node> page)
{
    const Dialogue& added = m_pages.emplace_back(Dialogue{index, page, page->TryFind<Text>("Btn_Next/Text")});
    // Pages point at one another, and CurDialogue at one of them, so m_pages must keep its
    // elements in place while it grows.
    if (m_pages.size() > 1)
        m_pages[m_pages.size() - 2].NextDialogue = &added;
    if (const Ref<Button> next = page->TryFind<Button>("Btn_Next"))
        OnClick(next, [this, index] { RunAction(index); });
}

void UIGuide_Game::StartGuide()
{
    // A second start would put the count of steps out.
    if (!CurDialogue || std::exchange(m_hasStarted, true))
        return;
    ShowPage();
    // Two steps at once, on top of the one that the lobby's panel reports on closing: from 1 the
    // count goes to 3.
    GuideController::Instance().SynStep();
    GuideController::Instance().SynStep();
}

void UIGuide_Game::ShowNext()
{
    if (!CurDialogue)
        return;
    // The action before may have hidden the masks through HideDialogue.
    ShowMask();
    CurDialogue->Current->SetActive(false);
    if (!CurDialogue->NextDialogue)
        return;

    CurDialogue = CurDialogue->NextDialogue;
    // Counted on appearance and not on the press, so a page that is left by its countdown counts
    // just the same.
    if (std::ranges::count(synStep, CurDialogue->index) > 0)
        GuideController::Instance().SynStep();
    Log::Info("Next Guide:{0}", CurDialogue->Current->Name());
    // The server takes this as the end of the placement.
    if (IsOnPage(FirstMovePage))
        SendGameOp(GameOp::ClaimGuideGift);
    ShowPage();
}

void UIGuide_Game::ShowPage()
{
    CurDialogue->Current->SetActive(true);
    CurTimerText = CurDialogue->Text_Timer;
    // A page without a timer text has no countdown and waits for its button or for the match.
    timer = CurTimerText ? PageSeconds : 0;
    // A page without a "Hollow" leaves the target empty: the mask has no hole and takes every
    // press.
    target = CurDialogue->Current->TryFind("Hollow");
    initMask();
}

void UIGuide_Game::HideDialogue()
{
    if (CurDialogue)
        CurDialogue->Current->SetActive(false);
    // Otherwise the countdown would run the action of a page that is no longer seen. CurDialogue
    // stays, because ShowNext goes on from it.
    timer = 0;
    HideMask();
}

void UIGuide_Game::DoUpdate()
{
    if (timer <= 0)
        return;
    const int shown = static_cast<int>(timer);
    timer = std::max(timer - Time::Delta(), 0.0f);
    // The text is rewritten only when the whole second changes, as from 29.01 to 28.99.
    if (static_cast<int>(timer) != shown)
        ShowTimer();
    // The timer now stands at 0, so the action runs once, even if it leaves the page open.
    if (timer <= 0)
        RunAction(CurDialogue->index);
}

void UIGuide_Game::ShowTimer() const
{
    CurTimerText->SetText(Format("知道了（<color=#FE6F45>{0}s</color>）", static_cast<int>(timer)));
}

void UIGuide_Game::RunAction(int index)
{
    // An index without an entry does nothing.
    if (const auto action = NextCallBackList.find(index); action != NextCallBackList.end())
        (this->*action->second)();
}

void UIGuide_Game::BeginPlacement()
{
    const auto hud = UIPanelManager::Instance().Get<UIGame>();
    if (!hud)
        return;
    hud->OnStartPutChess();
    HideDialogue();
    // Stays set through the pause and the page that follows, until AskForDrag clears it.
    GameManager::Instance().m_isWaitReply = true;
    DelayUtility::Instance().AddDelay(*this, PlacementPause, [this] { ShowNext(); });
}

void UIGuide_Game::AskForDrag()
{
    HideDialogue();
    GameManager::Instance().m_isWaitReply = false;
    // The start is the index of the piece standing on HomeTile, the end a tile.
    Require(PieceIndex(HomeTile), PlacedTile);
    GuideHooks::ShowPointer(HomeTile, PlacedTile);
}

void UIGuide_Game::BeginTurns()
{
    const auto hud = UIPanelManager::Instance().Get<UIGame>();
    if (!hud)
        return;
    HideDialogue();
    hud->OnGameStart();
    AskForFirstMove();
}

void UIGuide_Game::AskForFirstMove()
{
    // Looked up anew, because the piece has been dragged to PlacedTile by now. Start and end are
    // the same place, so no other tile is asked for.
    Require(PieceIndex(PlacedTile), PlacedTile);
    GuideHooks::ShowPointerNextFrame(*this, PlacedTile);
}

void UIGuide_Game::LetOpponentMove()
{
    HideDialogue();
    // Copies, because the move clears its own hook while it runs.
    for (const Callback<>& deferred : {EmptyMoveCallBackBefore, EmptyMoveCallBack})
        if (deferred)
            deferred();
}

void UIGuide_Game::AskForGift()
{
    // In the opponent's turn the page just goes away. In the player's own it goes on if the item
    // is there, and otherwise asks for it and stays open until OnReceiveGift hides it.
    if (!GameManager::Instance().IsMyTurn())
        HideDialogue();
    else if (GuideController::Instance().hasReceived)
        ShowNext();
    else
        GuideController::Instance().SynItemStep();
}

// The fed dragon is selected already, and no piece stands at this start, so it stays selected.
void UIGuide_Game::AskForWinningJump()
{
    // GoalTile serves as start and end alike, and the demand is in place before the dialogue goes
    // and the board can be pressed.
    Require(GoalTile, GoalTile);
    GuideHooks::ShowPointer(GoalTile, GoalTile);
    HideDialogue();
}

} // namespace hexleap
