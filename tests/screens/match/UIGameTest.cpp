/*
 * Tests the match screen: turn and placement countdowns, scores, banners, emojis and the menu.
 * Tests put times, status and mover into the game state, open the screen, then step the world and
 * compare texts. Turn changes, item uses and attribute changes reach the screen as broadcasts,
 * while emojis and surrenders are called on it directly. Banners are followed through the
 * manager's animation count and the end messages counted here.
 */
#include "screens/match/UIGame.h"

#include "MatchScreens.h"
#include "framework/Audio.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "match/AnimationManager.h"
#include "screens/match/UIGameSetting.h"

namespace hexleap
{
namespace
{

constexpr const char* MyRoundTime = "GameInfo/LeftPanel/Timer/Text_RoundTimer";
constexpr const char* MyThinkTime = "GameInfo/LeftPanel/Timer/Text_ThinkTimer";
constexpr const char* OtherRoundTime = "GameInfo/RightPanel/Timer/Text_RoundTimer";
constexpr const char* PlacementTime = "GameInfo/MiddlePanel/PutChessBar/Text_Timer";

class Hud : public MatchScreens
{
protected:
    Hud()
    {
        Messenger::AddListener(EventName::OnAnimationEnd, net, [this] { ++animationEnds; });
    }

    // The times, the status and the mover are in place before the screen opens, so its first
    // display already uses them.
    Ref<UIGame> OpenOnMyTurn(float roundTime, float thinkTime)
    {
        LocalPlayer().m_fRoundTime = roundTime;
        LocalPlayer().m_fThinkTime = thinkTime;
        Game().m_GameStatus = GameStatus::stat_Gameing;
        Game().SetCurPlayer(MySeat);
        return Open<UIGame>();
    }

    // The mover is changed before the broadcast, so that listeners already find the new one.
    static void PassTurnTo(int seat)
    {
        ++Game().m_iRoundCount;
        Game().SetCurPlayer(seat);
        Messenger::Broadcast(EventName::OnGameUIEvent, EventType::TypeEvent_RoundChange, 0, 0);
    }

    static bool Warns() { return static_cast<bool>(Audio::Instance().TryFind("~loop:warning")); }

    // A countdown's text, with a "*" while it is red and a "!" while the warning sounds.
    std::string Clock(std::string_view path) const
    {
        const bool red = screen->Find<Text>(path)->GetColor() == Color{1, 0, 0};
        return TextOf(path) + (red ? "*" : "") + (Warns() ? "!" : "");
    }

    int animationEnds = 0;
};

TEST_F(Hud, TheRoundTimeRunsOutAndThenTheThinkTime)
{
    OpenOnMyTurn(12, 12);
    // The waits add up. The round time falls by one each full second and reaches 0 at 12 seconds;
    // the think time starts falling at 13. The warning begins at 10. The red blinks within a
    // second: off at 2.3 seconds, on at 2.9 and off again at 3.3.
    const struct
    {
        double after;
        const char* path;
        const char* shown;
    } moments[] = {{1.3, MyRoundTime, "11"}, {1, MyRoundTime, "10!"},  {0.6, MyRoundTime, "10*!"},
                   {0.4, MyRoundTime, "9!"}, {9, MyRoundTime, "0"},    {0.6, MyRoundTime, "0"},
                   {0, MyThinkTime, "12"},   {0.5, MyThinkTime, "11"}, {1, MyThinkTime, "10!"},
                   {10, MyThinkTime, "0"},   {5, MyThinkTime, "0*"}};
    for (const auto& moment : moments)
    {
        StepWorld(moment.after);
        EXPECT_EQ(Clock(moment.path), moment.shown);
    }
    // Running out of time sends no request from this side.
    EXPECT_THAT(net.TakeSent(), testing::IsEmpty());
}

TEST_F(Hud, AFractionOfASecondIsDroppedAndATurnChangeCountsForTheNewMover)
{
    OpenOnMyTurn(2.5f, 8);
    EXPECT_EQ(Clock(MyRoundTime), "2.5");
    // Ticks at one and two seconds leave 1.5 and 0.5. The third finds less than a second, sets the
    // round time to 0 and takes its whole second from the think time, 8 to 7.
    StepWorld(3.3);
    EXPECT_EQ(LocalPlayer().m_fRoundTime, 0);
    EXPECT_EQ(Clock(MyThinkTime), "7!");

    Opponent().m_fRoundTime = 30;
    PassTurnTo(OtherSeat);
    EXPECT_TRUE(Shows("GameInfo/RightPanel/Head/Img_Round") && !Shows("GameInfo/LeftPanel/Head/Img_Round"));
    StepWorld(2.3);
    EXPECT_EQ(Clock(OtherRoundTime), "28");
    // The opponent's two seconds came off the opponent's 30, and the local think time stayed where
    // it was.
    EXPECT_EQ(LocalPlayer().m_fThinkTime, 7);
}

TEST_F(Hud, ThePlacementCountsOnceHoweverOftenItIsStartedAndNotInTheTutorial)
{
    Game().m_GameStatus = GameStatus::stat_PutChess;
    Game().m_fPutChessTimer = 75;
    GuideController::Instance().HasComplete = false;
    const Ref<UIGame> hud = Open<UIGame>();
    StepWorld(2);
    // While the tutorial runs, the placement time stands still.
    EXPECT_EQ(Game().m_fPutChessTimer, 75);

    GuideController::Instance().HasComplete = true;
    hud->OnStartPutChess();
    StepWorld(0.6);
    Open<UIGame>();
    StepWorld(0.6);
    // 1.2 seconds after the start one second is gone, 75 to 74. Had opening the screen again begun
    // the count anew, this would still be 01:15.
    EXPECT_EQ(Clock(PlacementTime), "01:14");
    StepWorld(80);
    // 80 seconds are more than the 74 left, and the count stops at zero.
    EXPECT_EQ(Clock(PlacementTime), "00:00*");
}

TEST_F(Hud, TheEndOfTheMatchAndClosingBothSilenceTheWarning)
{
    OpenOnMyTurn(5, 0);
    StepWorld(1.3);
    // Makes sure that there is a warning to silence; otherwise the later check would prove
    // nothing.
    ASSERT_TRUE(Warns());
    Game().OnGameStatusChange(GameStatus::stat_WaitBalance);
    StepWorld(2);
    // The clock has stopped at 4 although two more seconds passed. It keeps its red, but the
    // missing "!" means that the warning is off.
    EXPECT_EQ(Clock(MyRoundTime), "4*");

    OpenOnMyTurn(5, 0);
    StepWorld(1.3);
    ASSERT_TRUE(Warns());
    panels->ClearPanel();
    // No step in between: closing has to stop the loop at once.
    EXPECT_FALSE(Warns());
}

TEST_F(Hud, OpensWithBothScoresAndIgnoresAnUnknownPlayer)
{
    LocalPlayer().m_iScore = 3;
    Opponent().m_iScore = 2;
    Opponent().m_sNickName = "<b>龙</b>";
    Game().m_iRoundCount = 3;
    OpenOnMyTurn(0, 0);
    // The players are 100 and 101, so 999 belongs to neither and must leave the scores alone.
    Messenger::Broadcast(EventName::OnPlayerAttrChange, 999, AttrType::Score);
    EXPECT_EQ(TextOf("GameInfo/MiddlePanel/ScoreBar/Text_LeftScore"), "3");
    EXPECT_EQ(TextOf("GameInfo/MiddlePanel/ScoreBar/Text_RightScore"), "2");
    // The number shown is not the counter itself: a count of 3 is shown as 2.
    EXPECT_EQ(TextOf("GameInfo/MiddlePanel/ScoreBar/Text_RoundCount"), "2");
    // A nickname is free text, so its tags must appear as written and not be taken as markup.
    EXPECT_EQ(TextOf("GameInfo/RightPanel/Head/PlayerName"), "<b>龙</b>");
}

TEST_F(Hud, AnItemShowsItsNameOnTheUsersSideAndItsBanner)
{
    OpenOnMyTurn(0, 0);
    const size_t children = screen->Children().size();
    for (const int item : {10000, 10001, 10002, 10003, 10004, 10005, 10006})
    {
        Messenger::Broadcast(EventName::OnGameUIEvent, EventType::TypeEvent_UseItem, MySeat, item);
        // The name in the side panel must match the one on the item's own banner, whose node is
        // named after the item id.
        EXPECT_EQ(TextOf("GameInfo/LeftPanel/Text_Item"), TextOf(Format("GameUseItem_{0}/Name/Ribbon/Text", item)));
    }
    EXPECT_EQ(screen->Find<CanvasGroup>("GameInfo/LeftPanel/Text_Item")->Alpha(), 1);
    EXPECT_EQ(screen->Find<CanvasGroup>("GameInfo/RightPanel/Text_Item")->Alpha(), 0);
    StepWorld(2.1);
    EXPECT_EQ(screen->Find<CanvasGroup>("GameInfo/LeftPanel/Text_Item")->Alpha(), 0);

    for (const int unknown : {9996, 10007})
        Messenger::Broadcast(EventName::OnGameUIEvent, EventType::TypeEvent_UseItem, MySeat, unknown);
    // Ids outside 10000 to 10006 add no banner. Equal counts also prove that the seven earlier
    // banners have been removed.
    EXPECT_EQ(screen->Children().size(), children);
}

TEST_F(Hud, AnEmojiFromASeatThatIsNotAtTheTableIsNotShown)
{
    const Ref<UIGame> hud = OpenOnMyTurn(0, 0);
    // A bubble becomes a child of the speaker's head, so counting the children of both heads finds
    // it on either side.
    const auto bubbles = [this] {
        return screen->Find("GameInfo/LeftPanel/Head")->Children().size() +
               screen->Find("GameInfo/RightPanel/Head")->Children().size();
    };
    const size_t before = bubbles();
    hud->OnPlayEmoji(7, 1);
    EXPECT_EQ(bubbles(), before);
    hud->OnPlayEmoji(OtherSeat, 1);
    EXPECT_EQ(bubbles(), before + 1);
}

TEST_F(Hud, ATurnBannerReportsItsEndAndTheOpponentsIsLeftOutAfterTheLastMove)
{
    OpenOnMyTurn(0, 0);
    PassTurnTo(OtherSeat);
    EXPECT_TRUE(Shows("StateOppRound"));
    EXPECT_EQ(animationEnds, 0);
    StepWorld(2);
    EXPECT_EQ(animationEnds, 1);

    // An animation already running makes the turn banner wait. The match ends before its turn
    // comes, so it must be skipped.
    AnimationManager::Instance().StartAnimation();
    PassTurnTo(OtherSeat);
    AnimationManager::Instance().EndAnimation();
    Game().OnGameStatusChange(GameStatus::stat_WaitBalance);
    // The skipped banner still has to give up its place in the count, or this would never reach
    // zero.
    ASSERT_TRUE(StepUntil([] { return Game().m_isAnimation == 0; }));
    EXPECT_FALSE(Shows("StateOppRound"));
}

TEST_F(Hud, ASurrenderHoldsTheResultBackForItsBannerUnlessThatIsMissing)
{
    const Ref<UIGame> hud = OpenOnMyTurn(0, 0);
    Click("Setting/Btn_Set");
    ASSERT_TRUE(panels->Get<UIGameSetting>());
    hud->OnPlayerSurrender(OtherSeat);
    // The click reaches the button in spite of the mask, and still the menu must not be open
    // afterwards.
    Click("Setting/Btn_Set");
    EXPECT_FALSE(panels->Get<UIGameSetting>());
    EXPECT_TRUE(Shows("StateOppSurrender") && Shows("Mask"));
    // While this count is above zero, the result is held back.
    EXPECT_EQ(Game().m_isAnimation, 1);
    StepWorld(2);
    EXPECT_EQ(animationEnds, 1);

    const auto* row = ExcelDataManager::ExcelM_ParticleCFGs().GetById(static_cast<int>(ParticleType::StateMeSurrender));
    // Changes the loaded row in place, so that the banner's prefab cannot be found.
    const_cast<M_ParticleCFG*>(row)->Path = "Prefabs/Banners/Lost";
    hud->OnPlayerSurrender(MySeat);
    // Without a banner the hold ends within the call and the end is still reported, as otherwise
    // the match would never reach its result.
    EXPECT_EQ(Game().m_isAnimation, 0);
    EXPECT_EQ(animationEnds, 2);
    // The failed load logs an error naming the path. It is expected here, so it is taken out of
    // the log.
    game.log.TakeErrors("Lost");
}

TEST_F(Hud, TheMenuSurrendersOnlyWhileTheMatchRuns)
{
    Open<UIGameSetting>();
    Game().m_GameStatus = GameStatus::stat_Balance;
    Click("Image/Btn_Surrender");
    EXPECT_TRUE(panels->Get<UIGameSetting>());
    Game().m_GameStatus = GameStatus::stat_PutChess;
    Click("Image/Btn_Surrender");
    EXPECT_FALSE(panels->Get<UIGameSetting>());
    // A single request: the click during the balance neither sent anything nor closed the menu.
    EXPECT_THAT(net.TakeSent(), testing::ElementsAre("5091 opType: 5"));
}

TEST_F(Hud, TheTutorialKeepsTheMenuTheHelpAndTheEmojisShut)
{
    OpenOnMyTurn(0, 0);
    // Switched after the screen has opened, so the buttons must check the tutorial at the click.
    GuideController::Instance().HasComplete = false;
    Click("Setting/Btn_Set");
    Click("Setting/Btn_Help");
    screen->Find<Toggle>("Btn_Emoji")->SetOn(true);
    EXPECT_FALSE(panels->Get("UIGameSetting") || panels->Get("UIGuideHelp") || Shows("Btn_Emoji/EmojiList"));
}

} // namespace
} // namespace hexleap
