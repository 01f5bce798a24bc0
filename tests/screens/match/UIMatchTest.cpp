/*
 * Tests the versus screen shown while a match loads: both players' data and progress, and what
 * happens if the screen closes or the opponent drops out before the start. Progress arrives as
 * broadcasts by seat, and the requests sent show whether loading is still going on.
 */
#include "screens/match/UIMatch.h"

#include "MatchScreens.h"
#include "board/MissionManager.h"
#include "framework/Messenger.h"
#include "framework/resources/SceneKit.h"
#include "online/protocol/Operations.h"

namespace hexleap
{
namespace
{

using Versus = MatchScreens;

TEST_F(Versus, ShowsWinRatesLineUpsAndProgressOnTheRightSides)
{
    Opponent().m_MatchGameRecord = {.totalCount = 3, .winCount = 2};
    // The place comes from the sequence id and not from the order of adding. Places count from 1,
    // so the dragon with 0 appears nowhere and only Chess1 and Chess3 are shown.
    for (const int slot : {3, 0, 1})
    {
        const int unionId = 100 * UnionIdsPerKind + slot;
        LocalPlayer().AddChess(unionId);
        LocalPlayer().m_ChessList[unionId]->m_iSeqID = slot;
    }
    Open<UIMatch>();
    Messenger::Broadcast(EventName::OnLoadProgressChange, MySeat, 37);
    // No one sits there, so neither bar moves.
    Messenger::Broadcast(EventName::OnLoadProgressChange, 7, 90);

    EXPECT_EQ(Game().m_GameStatus, GameStatus::stat_Ready);
    screen = screen->Find("Panel_Success");
    // No matches played yet, so the rate is 0 and not a division by zero.
    EXPECT_EQ(TextOf("Panel_Left/Field/Text_WinRate"), "0%");
    // Two of three is 66.7 percent, and the fraction is cut off.
    EXPECT_EQ(TextOf("Panel_Right/Field/Text_WinRate"), "66%");
    for (const int slot : {1, 2, 3, 4})
        EXPECT_EQ(Shows(Format("Panel_Left/Panel_ChessInfo/Chess{0}", slot)), slot % 2 == 1) << slot;
    EXPECT_FLOAT_EQ(screen->Find<Image>("Panel_Left/Slider/Fill")->FillAmount(), 0.37f);
    EXPECT_EQ(TextOf("Panel_Left/Slider/Text_Percent"), "37%");
    EXPECT_EQ(TextOf("Panel_Right/Slider/Text_Percent"), "0%");
}

TEST_F(Versus, LeavingBeforeTheStartDropsTheWaitingScene)
{
    MissionManager::Instance().m_iMapID = 1;
    Open<UIMatch>();
    // Waits for the first request, so that the scene is really loading when the screen closes.
    ASSERT_TRUE(StepUntil([&] { return !net.TakeSent().empty(); }));
    panels->ClearPanel();
    // Gives the waiting scene leave to start. Since the screen has gone, no game may come of it.
    SceneKit::Instance().AllowSceneActivation();
    StepWorld(3);
    EXPECT_THAT(net.TakeSent(), testing::IsEmpty());
    EXPECT_FALSE(SceneKit::IsGameActive());
}

TEST_F(Versus, AnOpponentWhoGoesOfflineLeadsBackToMatchingUnderTheCurrencyBar)
{
    panels->Open("UITop");
    panels->Hide("UITop");
    Open<UIMatch>()->OnPlayerOffline();
    EXPECT_FALSE(panels->Get<UIMatch>());
    EXPECT_TRUE(panels->Get("UITop")->GetNode().IsActive());
    // Matching begins some frames later, not within the call.
    EXPECT_TRUE(StepUntil([] { return Game().IsMatching(); }));
}

} // namespace
} // namespace hexleap
