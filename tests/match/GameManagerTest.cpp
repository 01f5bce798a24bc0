/*
 * Runs the match manager and the animation timeline in a simulated world whose clock the tests
 * advance with StepWorld. Callbacks made by Note write their name and time into seen, so one list
 * shows what ran and when. The manager's m_isAnimation counts the timelines and presentations
 * still open, and OnAnimationEnd goes out when the last of them ends.
 */
#include "match/GameManager.h"

#include "engine/core/Time.h"
#include "framework/Messenger.h"
#include "framework/TimeManager.h"
#include "framework/utility/TimeStamps.h"
#include "match/AnimationManager.h"
#include "online/player/DataManager.h"
#include "support/GameWorld.h"

#include <gmock/gmock.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;

class GameManagerTest : public testing::Test
{
protected:
    GameManagerTest() { Messenger::AddListener(EventName::OnAnimationEnd, listener, Note("end")); }

    // An action that records its name and the tenth of a second in which it ran.
    Callback<> Note(const char* name)
    {
        return [this, name] { seen.push_back(Format("{0} {1:N1}", name, Time::Now() - start)); };
    }

    GameWorld game;
    Tracked listener;
    GameManager& manager = GameManager::Instance();
    AnimationManager& timeline = AnimationManager::Instance();
    // Members initialise in this order, so the clock is read once game exists.
    double start = Time::Now();
    std::vector<std::string> seen;
};

// Kinds hold each other up in a fixed order: preview takes 1.0, cost 1.5, move 0.9, punish and
// restore 1.5 each, which puts closing at 6.4. The idle action runs beside them at once, and
// camera is expected not to run.
TEST_F(GameManagerTest, ATimelinePlaysByKindWhateverTheOrderOfHandingIn)
{
    timeline.AppendVitAddAni(Note("idle"));
    timeline.StartAnimation();
    timeline.AppendEndCallback(Note("closing"));
    timeline.AppendVitRestoreAni(Note("restore"));
    timeline.AppendVitPunishAni(Note("punish"));
    timeline.AppendMoveCellAni(Note("move"));
    timeline.AppendSwitchTargetAni(Note("camera"));
    timeline.AppendVitReduceAni(Note("cost"));
    timeline.AppendBeforeVitReduceAni(Note("preview"));
    timeline.EndAnimation();
    // After EndAnimation an end or complete callback still joins, but a further step is dropped.
    timeline.AppendEndCallback(Note("late"));
    timeline.AppendVitAddAni(Note("too late"));
    timeline.AppendCompleteCallback(Note("after"));
    EXPECT_EQ(manager.m_isAnimation, 1);

    StepWorld(7);
    EXPECT_THAT(seen, ElementsAre("idle 0.0", "preview 0.0", "cost 1.0", "move 2.5", "punish 3.4", "restore 4.9",
                                  "closing 6.4", "late 6.4", "end 6.4", "after 6.4"));
    EXPECT_EQ(manager.m_isAnimation, 0);
}

TEST_F(GameManagerTest, OnlyTheLastPresentationToEndOpensTheGate)
{
    // The timeline raises the count to 2 and leaves it at 1 when it runs out, so nothing is sent
    // until EndPresentation, which then sends the event without another step.
    manager.BeginPresentation();
    timeline.StartAnimation();
    timeline.EndAnimation();
    StepWorld(1);
    EXPECT_THAT(seen, ElementsAre());
    manager.EndPresentation();
    EXPECT_THAT(seen, ElementsAre("end 1.0"));
}

TEST_F(GameManagerTest, ClearingTheMatchEndsItsTimelineAndTheGateNeverGoesBelowZero)
{
    manager.BeginPresentation();
    timeline.StartAnimation();
    timeline.AppendVitReduceAni(Note("cost"));
    timeline.EndAnimation();
    // Clearing zeroes the count with both still open, so the EndPresentation below must neither
    // take it to -1 nor send the event.
    manager.ClearGameData();
    manager.EndPresentation();
    StepWorld(5);
    EXPECT_THAT(seen, ElementsAre());
    EXPECT_EQ(manager.m_isAnimation, 0);
    EXPECT_FALSE(timeline.isAnimationStart());
}

TEST_F(GameManagerTest, OnlyARealHandOverCountsDownTheItemsOfThePlayerWhoseTurnEnded)
{
    auto& seats = DataManager::Instance().m_SeatID2Player;
    for (const int seat : {0, 1})
    {
        seats[seat] = std::make_shared<PlayerData>();
        seats[seat]->m_ItemCold[10000] = 2;
    }
    manager.SetCurPlayer(0);
    // Set after the first call, so that it would show if the same seat or an unknown one counted
    // as a hand-over.
    seats[0]->m_hasUseItem = true;
    manager.SetCurPlayer(0);
    manager.SetCurPlayer(7);
    EXPECT_EQ(manager.m_iCurRoundIndex, 0);
    EXPECT_TRUE(seats[0]->m_hasUseItem);

    manager.SetCurPlayer(1);
    EXPECT_EQ(manager.m_CurPlayer, seats[1]);
    EXPECT_FALSE(seats[0]->m_hasUseItem);
    EXPECT_EQ(seats[0]->m_ItemCold[10000], 1);
    EXPECT_EQ(seats[1]->m_ItemCold[10000], 2);
}

TEST_F(GameManagerTest, EachLoginReplacesTheClockOffsetAndAddsAMidnightEvent)
{
    int midnights = 0;
    Messenger::AddListener(EventName::OnZeroTime, listener, [&] { ++midnights; });
    Time::StepWallClockFrom(std::chrono::sys_days(std::chrono::year(2026) / 1 / 15) + std::chrono::minutes(7));
    manager.SynServerTime(Utility::GetDeviceStampSeconds() + 50);
    manager.SynServerTime(Utility::GetDeviceStampSeconds() + 20);
    // The second login overwrites the offset of 50, so the result is 20 and not 70.
    EXPECT_EQ(Utility::GetNowStampSeconds() - Utility::GetDeviceStampSeconds(), 20);

    StepWorld(2);
    EXPECT_EQ(midnights, 0);
    // The jump crosses one midnight, for which both logins have left an event.
    Time::StepWallClockFrom(Time::WallClock() + std::chrono::hours(24));
    StepWorld(2);
    EXPECT_EQ(midnights, 2);
}

} // namespace
} // namespace hexleap
