/*
 * Sets the wall clock and the time zone to known values and steps the world from there. Stamps,
 * callbacks on the clock and schedules are checked against the device's time and the difference to
 * the server's, which a test sets on GameManager. Timer tasks are checked by how often they run,
 * above all when a task adds or removes tasks while it runs.
 */
#include "engine/core/Time.h"
#include "framework/TimeManager.h"
#include "framework/TimeSys.h"
#include "framework/utility/TimeStamps.h"
#include "match/GameManager.h"
#include "support/GameWorld.h"

#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using namespace std::chrono;

// A device eight hours east of Greenwich, whose clock reads 2024-03-05 10:59:58.
class Clocks : public testing::Test
{
protected:
    Clocks()
    {
        // In this notation the sign is reversed: minus 8 means eight hours ahead of UTC. tzset
        // makes the C library read it.
        setenv("TZ", "EAST-8", 1);
        tzset();
        // This is UTC, so 2:59:58 here is 10:59:58 on the device, two seconds before a full hour.
        Time::StepWallClockFrom(sys_days(2024y / 3 / 5) + 2h + 59min + 58s);
    }

    World world;
};

TEST_F(Clocks, StampsCountFromEightInTheMorningAndFollowTheServer)
{
    // Midnight UTC of that day is 1709596800, and 2:59:58 adds 10798 seconds.
    constexpr int Stamp = 1709607598;
    EXPECT_EQ(Utility::GetNowStampSeconds(), Stamp);
    EXPECT_EQ(Utility::GetDateTimeSeconds(Stamp), (Utility::DateTime{2024, 3, 5, 10, 59, 58}));

    GameManager::Instance().m_serverTimeDiffSeconds = 14 * 3600;
    EXPECT_EQ(Utility::GetNowStampSeconds(), Stamp + 14 * 3600);
    EXPECT_EQ(Utility::GetNowDate().Day, 6);
    // The midnight is the device's, 13 hours and 2 seconds after 10:59:58. Both stamps contain the
    // server's difference, so it cancels out.
    EXPECT_EQ(Utility::GetDateStampSeconds(1) - Utility::GetNowStampSeconds(), 13 * 3600 + 2);

    GameManager::Instance().m_serverTimeDiffSeconds = std::numeric_limits<int>::max();
    // The sum would overflow an int, so it stops at the largest value.
    EXPECT_EQ(Utility::GetNowStampSeconds(), std::numeric_limits<int>::max());
}

TEST_F(Clocks, ANewHourTellsOfHourMinuteAndSecondInThatOrder)
{
    std::string calls;
    const Tracked owner;
    TimeManager& time = TimeManager::Instance();
    time.Init();
    time.AddSecondCallback(0, owner, [&] { calls += 's'; });
    time.AddMinuteCallback(0, owner, [&] { calls += 'm'; });
    time.AddHourCallback(11, owner, [&] { calls += 'h'; });
    time.AddHourCallback(10, owner, [&] { calls += "present hour"; });
    time.AddHourCallback(11, owner, [&] { calls += "removed"; });
    // Removes only the callback added last for this hour and owner; the one that notes h stays.
    time.RemoveHourCallback(11, owner);
    // Goes from 10:59:58 to 11:00:01 and so crosses a single full second, minute and hour of those
    // asked for.
    StepWorld(3);
    EXPECT_EQ(calls, "hms");
}

TEST_F(Clocks, AScheduleIsPlacedOnTheDeviceClockAndJudgedByTheServers)
{
    GameManager::Instance().m_serverTimeDiffSeconds = 20;
    TimeManager& time = TimeManager::Instance();
    std::vector<int> firedAt;
    const int id = time.AddSchedule(60, 60, [&] { firedAt.push_back(static_cast<int>(std::ceil(Time::Now()))); });
    // Due together with the third, which it removes along with itself.
    time.AddSchedule(30, 1, [&] { EXPECT_TRUE(time.RemoveSchedule(id + 1) && time.RemoveSchedule(id + 2)); });
    time.AddSchedule(30, 1, [] { FAIL(); });

    for (int second = 0; second < 120; ++second)
        world.Step(1);
    // The server is 20 seconds ahead, so what is placed 60 seconds away falls due after 40, and
    // again 60 seconds later.
    EXPECT_THAT(firedAt, testing::ElementsAre(40, 100));
    EXPECT_TRUE(time.RemoveSchedule(id));
    EXPECT_FALSE(time.RemoveSchedule(id));
}

TEST_F(Clocks, ATaskThatAddsATaskIsStillCountedAndRescheduled)
{
    TimeSys& timers = TimeSys::Instance();
    int fired = 0;
    int children = 0;
    // Adds two tasks from inside its own run, so the list of tasks may grow while this one still
    // has to be counted and given its next time.
    const auto parent = [&](TimerTask&) {
        ++fired;
        timers.AddFrameTimerTask(
            1, [&] { ++children; }, 1);
        timers.AddTimerTask(1, nullptr, TimeType::Day, 1);
    };
    const int id = timers.AddTimerTask(1, parent, TimeType::Second, 3);
    StepWorld(1.5);
    EXPECT_EQ(fired, 1);
    StepWorld(5);
    // 6.5 seconds would be enough for six runs, but the count ends it after three.
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(children, 3);
    // A task that has used up its runs is gone, so there is nothing left to delete.
    EXPECT_FALSE(timers.DelTimerTask(id));
}

TEST_F(Clocks, ATaskMarkedTwiceTakesNoOtherWithIt)
{
    TimeSys& timers = TimeSys::Instance();
    int beats = 0;
    timers.AddTimerTask(
        100, [&](TimerTask& task) { EXPECT_TRUE(timers.DelTimerTask(task.tID)); }, TimeType::Millisecond, 1);
    const int heartbeat = timers.AddTimerTask(
        1, [&](TimerTask&) { ++beats; }, TimeType::Second, TimeSys::Endless);
    StepWorld(2.5);
    EXPECT_EQ(beats, 2);
    EXPECT_TRUE(timers.DelTimerTask(heartbeat));
    StepWorld(2);
    EXPECT_EQ(beats, 2);
}

} // namespace
} // namespace hexleap
