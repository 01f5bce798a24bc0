/*
 * Tests the result screen: its experience bar, the booking of coins and match counts, its ways out
 * and its tutorial reports. The screen is opened with the outcome followed by the level and
 * experience before and after. A listener gathers the parameter of each status change, which tells
 * where the player goes next, and the bar is sampled once per frame.
 */
#include "screens/match/UIBalance.h"

#include "MatchScreens.h"
#include "framework/Messenger.h"

namespace hexleap
{
namespace
{

using testing::ElementsAre;

class Result : public MatchScreens
{
protected:
    Result()
    {
        Messenger::AddListener(EventName::OnGameStatusChange, net, [this](GameStatus, GameStatus status, int param) {
            // Leaving the result must always end in no match at all; only the parameter differs
            // between the exits.
            EXPECT_EQ(status, GameStatus::stat_None);
            exits.push_back(param);
        });
    }

    // What the bar shows for a second, as "level:percent" at each change.
    std::string WatchBar()
    {
        std::string seen;
        for (int frame = 0; frame < 60; ++frame, StepWorld())
        {
            const float value = screen->Find<Slider>("Img_BG/Slider")->Value();
            // The leading space is part of the comparison. Without it, "11:40" would end with
            // "1:40" and a change of level could be missed.
            const std::string now = Format(" {0}:{1}", TextOf("Img_BG/Slider/Image/Text"), std::lround(value * 100));
            seen += seen.ends_with(now) ? "" : now;
        }
        // Drops the space before the first entry.
        return seen.substr(1);
    }

    std::vector<int> exits;
};

TEST_F(Result, TheBarCountsUpThroughTheLevels)
{
    const int top = Const::Get().MaxLevel;
    // The bar moves ten points at a time and stops short at a full level or at its goal, as in 60
    // to 65. It shows a share and not the raw experience: 27 in level 3 comes out as 15 percent.
    // The top level is shown full even with no experience.
    const struct
    {
        int startLv, startExp, endLv, endExp;
        std::string seen;
    } cases[] = {
        {1, 40, 1, 65, "1:40 1:50 1:60 1:65"},
        {1, 40, 1, 40, "1:40"},
        {1, 85, 3, 27, "1:85 1:95 1:100 2:0 2:10 2:20 2:30 2:40 2:50 2:60 2:70 2:80 2:90 2:100 3:0 3:10 3:15"},
        {1, 85, 1, 500, "1:85 1:95 1:100"}, // more than the level holds
        {top, 0, top, 0, Format("{0}:100", top)},
        {0, 10, 2, 10, "0:0"}, // a level without a row
    };
    for (const auto& c : cases)
    {
        Open<UIBalance>({true, c.startLv, c.startExp, c.endLv, c.endExp});
        EXPECT_EQ(WatchBar(), c.seen);
        // Removed so that the next case starts with a new panel and not a reopened one.
        panels->Remove<UIBalance>();
    }
}

TEST_F(Result, AWinAndALossAreBookedAndShown)
{
    PlayerData& me = LocalPlayer();
    me.m_MatchGameRecord = {.totalCount = 7, .winCount = 4};
    const auto summary = [&] {
        return Format("{0} {1} {2} {3}", TextOf("Img_BG/Img_Field0/Text"), TextOf("Img_BG/Img_Field1/Text"),
                      TextOf("Img_BG/Img_Field2/Text"), TextOf("Img_BG/Item/Text_Count"));
    };

    Open<UIBalance>({true, 1, 10, 1, 70});
    // Each field reads "before+gain": seven matches and one more, four wins and one more, and 70 -
    // 10 = 60 experience. The last number is the coins earned.
    EXPECT_EQ(summary(), "7+1 4+1 10+60 100");
    EXPECT_TRUE(Shows("Img_Success") && Shows("Img_BG/Img_Success") && !Shows("Img_BG/Img_Fail"));
    Click("Img_BG/Btn_Restart");
    panels->Remove<UIBalance>();

    Open<UIBalance>({false, 1, 70, 1, 95});
    // The 8 and 5 show that the win was booked. A loss adds a match but no win.
    EXPECT_EQ(summary(), "8+1 5+0 70+25 40");
    EXPECT_TRUE(!Shows("Img_Success") && !Shows("Img_BG/Img_Success") && Shows("Img_BG/Img_Fail"));
    Click("Img_BG/Btn_Return");

    // 100 coins for the win and 40 for the loss.
    EXPECT_EQ(me.m_iCoin, 140);
    EXPECT_EQ(me.m_MatchGameRecord.totalCount, 9);
    EXPECT_EQ(me.m_MatchGameRecord.winCount, 5);
    EXPECT_THAT(exits, ElementsAre(GameManager::ToLobbyAndMatchAgain, GameManager::ToLobby));
}

TEST_F(Result, LeavesByItselfAfterTenSeconds)
{
    Open<UIBalance>({true, 1, 0, 1, 60});
    StepWorld(9.5);
    // Half a second is left, and the countdown rounds it up to 1.
    EXPECT_EQ(TextOf("Img_BG/Btn_Return/Text_Timer"), "(1)");
    EXPECT_TRUE(exits.empty());
    StepWorld(3);
    // 12.5 seconds have passed by now, and the exit must still have been taken just once.
    EXPECT_THAT(exits, ElementsAre(GameManager::ToLobby));
}

TEST_F(Result, ReportsTheTutorialsLastTwoStepsAndOffersNoRematch)
{
    GuideController::Instance().CurStep = GuideController::WinningMoveStep;
    Open<UIBalance>({true, 1, 0, 1, 60});
    // Opening the screen reports step 10; closing it reports step 11 below. Each is sent once.
    EXPECT_THAT(net.TakeSent(), ElementsAre(testing::HasSubstr("param: 10")));
    EXPECT_FALSE(Shows("Img_BG/Btn_Restart"));
    // With the rematch button hidden, the remaining button moves to the middle.
    EXPECT_NEAR(screen->Find("Img_BG/Btn_Return")->Position().x, 0, 0.01);
    panels->Remove<UIBalance>();
    EXPECT_THAT(net.TakeSent(), ElementsAre(testing::HasSubstr("param: 11 param2: 1")));
}

} // namespace
} // namespace hexleap
