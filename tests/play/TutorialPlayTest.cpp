// A new player's first match, from the lobby's circle to the gift.
#include "board/BoardCell.h"
#include "board/Grid3D.h"
#include "board/MissionManager.h"
#include "drive/BoardDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "online/protocol/Operations.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/UIGuide_Game.h"
#include "support/PlayThrough.h"

#include <random>

namespace hexleap
{
namespace
{

constexpr int LastPage = UIGuide_Game::LastPage;
constexpr const char* MatchButton = "UIIndex/Panel_Button/Btn_Matching";
constexpr const char* CircleMask = "UIGuide_EnterGame/MaskContainer/CircleMask";
constexpr const char* ItemToggle = "UIBattle/OpList/Item_Item/Item";
constexpr const char* Food = "UIBattle/OpList/Item_Item/Item/ItemList/10004";
constexpr const char* ConfirmReward = "UINotice/PanelReward/Btn_Confirm";
// What a complete run reports. It is compared as a whole list, so a missing, repeated or misplaced
// step fails.
const std::vector<int> AllSteps{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

std::string Page(int index)
{
    return "UIGuide_Game/Dialogue" + std::to_string(index);
}

Rect BoundsOf(const std::string& path)
{
    return Canvas::BoundsOf(*Driver::Find(path));
}

// Turns centre and half size into corners: a centre of (100, 50) with a half size of (20, 10)
// gives (80, 40) to (120, 60).
Rect HoleOf(const std::string& mask)
{
    const Image::Hole hole = Driver::Find(mask)->GetComponent<Image>()->GetHole();
    return {hole.center - hole.halfSize, hole.center + hole.halfSize};
}

// Plays the tutorial page by page: Dismiss gets rid of a page's button, Obey makes the move it
// asks for, and Play does both for a range of pages. A test can also call them singly to interfere
// in between.
class Tutorial : public PlayThrough
{
protected:
    Tutorial()
    {
        // Has to be set before the first login, which decides whether the lobby shows its overlay.
        servers.options.tutorialDone = false;
        log.AllowErrors("send failed"); // on a connection that a test has cut
    }

    // Logs in only if there is no client yet, so it also serves after an earlier match or a login
    // made by the test. Returns with page 1 on screen.
    void EnterMatch()
    {
        if (!client)
            LogIn();
        driver->Wait("UIGuide_EnterGame");
        driver->Click(MatchButton);
        driver->Wait(Page(1));
    }

    // Reads these pages, and does what each asks for.
    void Play(int first, int last)
    {
        for (int page = first; page <= last; ++page)
        {
            driver->Wait(Page(page));
            Dismiss(page);
            Obey(page);
        }
    }

    void Dismiss(int page)
    {
        // Pages without a button go on by the player's move alone.
        const std::string button = Page(page) + "/Btn_Next";
        if (!Driver::TryFind(button))
            return;
        if (!letsTimeRunOut)
            return driver->Click(button);
        // The countdown starts at 30 and shows whole seconds rounded down: after 0.5 seconds 29.5
        // are left and it says 29, after 29 more 0.5 are left and it says 0. Then the button must
        // go by itself.
        driver->Step(0.5);
        EXPECT_EQ(Driver::TextOf(button), "知道了（29s）");
        driver->Step(29);
        EXPECT_EQ(Driver::TextOf(button), "知道了（0s）");
        driver->Gone(button);
    }

    // Expects the page's button to be dealt with already. Pages that are not listed want nothing
    // but reading.
    void Obey(int page)
    {
        switch (page)
        {
        case UIGuide_Game::DragPage:
            return BoardDriver::Drag(*driver, -2, -2, -3, -1);
        case UIGuide_Game::FirstMovePage:
            // The first tap picks the piece, the second its target. The hand moves in between, so
            // it is looked up anew for each.
            TapUnderHand();
            return TapUnderHand();
        case UIGuide_Game::GiftPage:
            driver->Wait(ConfirmReward);
            return driver->Click(ConfirmReward);
        case UIGuide_Game::OpenItemsPage:
            return driver->Click(ItemToggle);
        case UIGuide_Game::ChooseItemPage:
            return driver->Click(Food);
        case UIGuide_Game::FeedPage:
        case LastPage:
            return TapUnderHand();
        default:
            return;
        }
    }

    // Exactly where the fingertip is, as a new player will: nothing may stand in the way there.
    void TapUnderHand()
    {
        // While the board is busy the hand may still belong to the previous step.
        WaitForBoard();
        std::vector<Vec3> hands;
        for (const auto& [index, tile] : MissionManager::Instance().m_Grid->GetBoardEnumerator())
            if (const Ref<Node> hand = tile->TryFind("GuidePointer"))
                hands.push_back(hand->Position());
        // Two hands would leave the player guessing. With none, this returns before front() is
        // called on an empty list.
        ASSERT_EQ(hands.size(), 1U);
        driver->PressAt(Camera::Main()->WorldToScreenPoint(hands.front()));
    }

    // Both conditions are needed: the match can already be running while a move is still being
    // shown.
    void WaitForBoard()
    {
        driver->WaitUntil("the board", [] {
            const BoardState board = BoardDriver::Look();
            return board.status == GameStatus::stat_Gameing && !board.busy;
        });
    }

    // Picks the guide steps out of the requests the servers have kept, in their order, and checks
    // on the way that just the last step carries the mark of completion in param2. The list grows
    // over several matches until ForgetRequests is called.
    std::vector<int> ReportedSteps() const
    {
        std::vector<int> steps;
        for (const auto& request : servers.Requests<packetc2w_actor_req>())
        {
            if (request.optype() != ActorOp::GuideStep)
                continue;
            steps.push_back(request.param());
            EXPECT_EQ(request.param2(), request.param() == GuideController::LastStep);
        }
        return steps;
    }

    // From the winning jump to the lobby.
    void CollectGift()
    {
        driver->Wait("UIBalance");
        // The guide must be gone by the time the result is shown, not only in the lobby.
        EXPECT_FALSE(UIPanelManager::Instance().Get<UIGuide_Game>());
        if (letsTimeRunOut)
            driver->Gone("UIBalance");
        else
        {
            driver->Step(1);
            driver->Click("UIBalance/Img_BG/Btn_Return");
        }
        driver->Wait(ConfirmReward);
        driver->Click(ConfirmReward);
        driver->Gone(ConfirmReward);
        WaitForLobby();
        // Server and client each keep their own mark of completion, and both must be set.
        EXPECT_TRUE(servers.Player().tutorialDone);
        EXPECT_TRUE(GuideController::Instance().HasComplete);
        EXPECT_EQ(LocalPlayer().m_ChessList.size(), 4U);
    }

    void ExpectNormalSecondMatch()
    {
        // Puts the player in seat 0, which the turn and the suggested route below are asked for.
        servers.options.match.seat = 0;
        driver->Step(3);
        driver->Click(MatchButton);
        driver->WaitUntil("the first turn", [] { return BoardDriver::Look().status == GameStatus::stat_Gameing; });
        EXPECT_FALSE(servers.Match().IsTutorial());
        EXPECT_FALSE(UIPanelManager::Instance().Get<UIGuide_Game>());
        EXPECT_FALSE(GuideController::Instance().PauseGame);

        // The server suggests a legal route; tapping its two ends, the piece and the place where
        // it lands, makes the move.
        const standin::Route route = servers.Suggestion(0);
        WaitForBoard();
        BoardDriver::Tap(*driver, route.front().x, route.front().z);
        BoardDriver::Tap(*driver, route.back().x, route.back().z);
        driver->WaitUntil("the move", [&] { return !servers.Match().IsTurnOf(0); });
        // Still the steps of the first match: an ordinary one must not add any.
        EXPECT_EQ(ReportedSteps(), AllSteps);
    }

    // `meanwhile` happens while the client does not know yet that nothing gets through.
    void LoseConnection(const std::function<void()>& meanwhile = [] {})
    {
        // Counted rather than searched for, as earlier rejoins have left the same line in the log.
        // After two of them this waits for the third.
        const int rejoins = log.Count("玩家游戏中");
        servers.Cut();
        meanwhile();
        driver->WaitUntil("the rejoin", [&] { return log.Count("玩家游戏中") > rejoins; });
        WaitForReplies();
    }

    // Set before playing. It makes Dismiss and CollectGift wait for the countdowns instead of
    // clicking.
    bool letsTimeRunOut = false;
};

TEST_F(Tutorial, ByClicking)
{
    EnterMatch();
    Play(1, LastPage);
    CollectGift();
    ExpectNormalSecondMatch();
}

TEST_F(Tutorial, ByLettingTheCountdownsRunOut)
{
    letsTimeRunOut = true;
    EnterMatch();
    Play(1, LastPage);
    CollectGift();
    ExpectNormalSecondMatch();
}

TEST_F(Tutorial, WithImpatientClicksEverywhere)
{
    // The seed is fixed so that a failure can be repeated.
    std::mt19937 random(1);
    // Whole percentages from 0 to 99 of the screen: 25 and 50 are a quarter across and halfway up
    // or down.
    const auto anyPoint = [&] { return Canvas::ScreenSize() * Vec2(random() % 100, random() % 100) / 100.0f; };
    // Presses the spot on the screen and not the node, so whatever covers it gets the click. Nodes
    // that are missing or hidden are passed over.
    const auto pressOn = [&](const std::string& path) {
        if (const Ref<Node> node = Driver::TryFind(path); node && UI::IsVisible(*node))
            driver->PressAt(UI::ScreenCenter(*node));
    };

    LogIn();
    // The overlay leaves only the match button free, so pressing the others must not keep
    // EnterMatch from working.
    for (const auto& button : Driver::Find("UIIndex")->GetComponentsInChildren<Button>())
        if (button->GetNode().Name() != "Btn_Matching")
            driver->PressAt(UI::ScreenCenter(button->GetNode()));
    EnterMatch();

    // Every wrong move gets its chance before the right one, round after round.
    const Ref<UIGuide_Game> script = UIPanelManager::Instance().Get<UIGuide_Game>();
    // The right moves are in here as well, such as the drag from (-2, -2) to (-3, -1), or no page
    // would ever end. Order matters where a tap chooses a piece for the next one.
    const std::vector<std::function<void()>> fidgets{
        [&] { BoardDriver::Drag(*driver, -2, -1, -3, -1); },
        [&] { BoardDriver::Tap(*driver, -1, -2), BoardDriver::Tap(*driver, 0, -2); },
        [&] { pressOn("UIBattle/OpList/Item_Skip/Skip"), pressOn("UIBattle/OpList/Item_Cancel/Cancel"); },
        [&] { pressOn("UIBattle/OpList/Item_Skill/Skill"), pressOn("UIGame/Setting/Btn_Set"); },
        [&] { driver->PressAt(anyPoint()); },
        [&] { BoardDriver::Drag(*driver, -2, -2, -3, -1); },
        [&] { BoardDriver::Tap(*driver, -3, -1), BoardDriver::Tap(*driver, -1, 0); },
        [&] { BoardDriver::Tap(*driver, -3, 0), BoardDriver::Tap(*driver, -3, 0); },
        [&] { BoardDriver::Tap(*driver, -1, 0), BoardDriver::Tap(*driver, 1, 2); },
        [&] { pressOn(ItemToggle), pressOn(ItemToggle), pressOn(Food), pressOn(Food); },
        [&] { pressOn(ConfirmReward); },
        [&] { pressOn(Page(script->CurDialogue->index) + "/Btn_Next"); },
    };
    // Lives outside the loop, so a new page goes on where the last one stopped. The remainder
    // wraps it round: with twelve entries, 12 is the first again.
    size_t next = 0;
    // Relies on the order of the statuses, in which everything from stat_WaitBalance on comes
    // after the win.
    const auto hasWon = [] { return BoardDriver::Look().status >= GameStatus::stat_WaitBalance; };
    while (!hasWon())
    {
        const int page = script->CurDialogue->index;
        // The condition does the work: each time it is checked, one more fidget is made. The win
        // also ends the wait, as the last page has no successor.
        driver->WaitUntil("the end of " + Page(page), [&] {
            fidgets[next++ % fidgets.size()]();
            return !script->IsOnPage(page) || hasWon();
        });
    }
    EXPECT_TRUE(script->IsOnPage(LastPage));
    // The food is pressed again and again, but may be used only once.
    EXPECT_EQ(servers.Requests<packetc2w_use_item_req>().size(), 1U);
    CollectGift();
    ExpectNormalSecondMatch();
}

TEST_F(Tutorial, TheOpponentMovesOnlyWhenItsPageIsReadAndTheBoardIsStill)
{
    // The opponent's scripted move is the one that brings a piece to (1, 1).
    const auto opponentHasMoved = [] {
        return std::ranges::any_of(BoardDriver::Look().pieces, [](const auto& at) { return at.x == 1 && at.z == 1; });
    };
    EnterMatch();
    Play(1, UIGuide_Game::FirstMovePage);
    driver->Wait(Page(UIGuide_Game::OpponentMovePage));
    const Ref<UIGuide_Game> script = UIPanelManager::Instance().Get<UIGuide_Game>();
    // The callback is set once the move has arrived and is being held back. Without this wait the
    // next check could pass merely because nothing had come yet.
    driver->WaitUntil("the opponent's move", [&] { return static_cast<bool>(script->EmptyMoveCallBack); });
    driver->Step(10);
    EXPECT_FALSE(opponentHasMoved());

    // Makes the board count as busy, so that reading the page is not enough to let the move go.
    GameManager::Instance().BeginPresentation();
    Dismiss(UIGuide_Game::OpponentMovePage);
    driver->Step(10);
    EXPECT_FALSE(opponentHasMoved());

    // The last obstacle is gone, so the held move is played and the next page follows.
    GameManager::Instance().EndPresentation();
    driver->Wait(Page(UIGuide_Game::OpponentMovePage + 1));
    EXPECT_TRUE(opponentHasMoved());
}

TEST_F(Tutorial, TheGiftIsAskedForOnceHoweverSlowTheServerIs)
{
    EnterMatch();
    Play(1, UIGuide_Game::GiftPage - 1);
    // The button is emitted directly, because the driver's clicks would let frames pass and the
    // first answer arrive.
    const Ref<Button> next = Driver::Find(Page(UIGuide_Game::GiftPage) + "/Btn_Next")->GetComponent<Button>();
    // No frame passes in between, so no answer can come.
    for (int click = 0; click < 3; ++click)
        next->onClick.Emit();
    Obey(UIGuide_Game::GiftPage);
    driver->Wait(Page(UIGuide_Game::OpenItemsPage));
    // The expected list is 1 up to ItemStep, each once; a second request for the gift would make
    // it longer.
    EXPECT_EQ(ReportedSteps(), std::vector(AllSteps.begin(), AllSteps.begin() + GuideController::ItemStep));
}

TEST_F(Tutorial, TheLobbysOverlayIsNoStepWhenALoginRemovesIt)
{
    LogIn();
    const Ref<Node> first = Driver::Find("UIGuide_EnterGame");
    servers.Cut();
    // The reference turns empty when its node is destroyed, which tells the new lobby from the old
    // one still on screen.
    driver->WaitUntil("a new lobby", [&] { return !first; });
    WaitForReplies();
    EXPECT_TRUE(Driver::IsVisible("UIGuide_EnterGame"));

    // The account completes the tutorial without the client knowing, so the next login has to
    // remove the overlay for good.
    servers.Player().FinishTutorial(servers.Tables());
    servers.Cut();
    driver->Gone("UIGuide_EnterGame");
    WaitForLobby();
    EXPECT_FALSE(Driver::IsVisible("UIGuide_EnterGame"));
    // Neither removal may be taken for the player having got past the overlay.
    EXPECT_TRUE(ReportedSteps().empty());
}

TEST_F(Tutorial, StartsOverAfterBeingCalledOffOrQuitInTheMiddle)
{
    EnterMatch();
    Play(1, UIGuide_Game::TeamPage);
    // Calls the match off from the client's side, in the middle of the script.
    GameManager::Instance().OnGameStatusChange(GameStatus::stat_None);
    WaitForLobby();

    EnterMatch();
    Play(1, UIGuide_Game::OpenItemsPage);
    LogOut();
    // The pages pause the game, and a pause left behind would hold up the next match.
    EXPECT_FALSE(GuideController::Instance().PauseGame);

    LogIn();
    EnterMatch();
    Play(1, UIGuide_Game::FeedPage);
    driver->Wait(Page(LastPage));

    Restart();
    // Drops the steps of the abandoned attempts, so that the final check sees one complete run
    // only.
    servers.ForgetRequests();
    EnterMatch();
    Play(1, LastPage);
    CollectGift();
    EXPECT_EQ(ReportedSteps(), AllSteps);
}

TEST_F(Tutorial, GoesOnAfterALostConnectionOnEveryPage)
{
    EnterMatch();
    for (int page = 1; page <= LastPage; ++page)
    {
        SCOPED_TRACE(page);
        driver->Wait(Page(page));
        // The held move is lost on this page, and the open list on the other.
        if (page == UIGuide_Game::OpponentMovePage)
            driver->WaitUntil("the opponent's move", [&] { return servers.Match().IsTurnOf(0); });
        LoseConnection();
        // Neither page is dismissed or obeyed: the loop goes straight on to wait for the next one,
        // so the rejoin alone must carry the script there.
        if (page == UIGuide_Game::OpponentMovePage || page == UIGuide_Game::ChooseItemPage)
            continue;

        // The click falls after the cut, so its request is lost and the gift must be asked for
        // again after the rejoin, or Obey would wait for it in vain.
        if (page == UIGuide_Game::GiftPage)
            LoseConnection([&] { Driver::Find(Page(page) + "/Btn_Next")->GetComponent<Button>()->onClick.Emit(); });
        else
            Dismiss(page);
        if (page == UIGuide_Game::FirstMovePage)
        {
            // Cuts the connection between the two taps. Obey then starts again with the first, as
            // the chosen piece is not expected to survive.
            TapUnderHand();
            LoseConnection();
        }
        Obey(page);
        if (page == UIGuide_Game::FeedPage)
        {
            // Lets the feeding be answered first, so this cut comes after the server has accepted
            // it.
            WaitForReplies();
            LoseConnection();
        }
    }
    CollectGift();
}

// Runs the same tutorial in windows of different shapes. The size arrives as a second base because
// the fixture is already a test class.
class TutorialLayout : public Tutorial, public testing::WithParamInterface<std::pair<int, int>>
{
protected:
    // Both corners must lie in the hole, and the centres at most 30 units apart, so a hole that is
    // merely large enough does not pass.
    static void ExpectFramed(const std::string& control, const Rect& hole)
    {
        const Rect bounds = BoundsOf(control);
        EXPECT_TRUE(hole.Contains(bounds.min) && hole.Contains(bounds.max)) << control;
        EXPECT_LT(glm::distance(hole.Center(), bounds.Center()), 30) << control;
    }
};

TEST_P(TutorialLayout, NoPageCoversWhatItPointsAt)
{
    // Set before the login, as the client takes its window size from these options when it starts.
    std::tie(options.width, options.height) = GetParam();
    SubmitLogin();
    driver->Wait("UIGuide_EnterGame");
    // The circle starts out wider than the whole canvas and closes in on the button, which is why
    // it is measured again after a few seconds.
    EXPECT_GT(HoleOf(CircleMask).Size().x, Canvas::ReferenceSize.x);
    WaitForLobby();
    driver->Step(4);
    const Rect circle = HoleOf(CircleMask);
    ExpectFramed(MatchButton, circle);
    // The circle goes through the button's corners, so its diameter is the diagonal: a button of
    // 30 by 40 needs 50.
    EXPECT_NEAR(circle.Size().x, glm::length(BoundsOf(MatchButton).Size()), 1);
    EXPECT_TRUE(circle.Intersection(BoundsOf("UIGuide_EnterGame/Dialogue")).IsEmpty());

    EnterMatch();
    for (int page = 1; page <= LastPage; ++page)
    {
        SCOPED_TRACE(page);
        driver->Wait(Page(page));
        driver->Step(0.5);
        const Rect hole = HoleOf("UIGuide_Game/MaskContainer/RectMask");
        // The mask must be open on exactly those pages that have a Hollow node.
        EXPECT_EQ(hole.IsEmpty(), !Driver::TryFind(Page(page) + "/Hollow"));
        EXPECT_TRUE(hole.Intersection(BoundsOf(Page(page))).IsEmpty());
        if (page == UIGuide_Game::OpenItemsPage || page == UIGuide_Game::ChooseItemPage)
            ExpectFramed(page == UIGuide_Game::OpenItemsPage ? ItemToggle : Food, hole);
        Play(page, page);
    }
}

// One usual window, one narrower and one wider in proportion. The sizes also name the tests, as in
// 1280x720.
INSTANTIATE_TEST_SUITE_P(Windows, TutorialLayout,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(2560, 1080)),
                         [](const auto& size) { return Format("{0}x{1}", size.param.first, size.param.second); });

} // namespace
} // namespace hexleap
