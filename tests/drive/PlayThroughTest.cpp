/*
 * Checks the test support itself: a second Start keeps preferences but drops even nodes marked to
 * stay across scenes, and a log watcher turns an unclaimed error into a test failure.
 */
#include "support/PlayThrough.h"

#include "engine/io/Preferences.h"

#include <gtest/gtest-spi.h>

namespace hexleap
{
namespace
{

TEST_F(PlayThrough, ARestartKeepsTheDataAndNothingElse)
{
    options.scene = "Kit/Gallery";
    Start();
    Preferences::SetInt("kept", 1);
    Node::Create("Leftover")->KeepAcrossScenes();

    Start();
    driver->Wait("Gallery");
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Driver::TryFind("Leftover"));
}

TEST(LogWatcherTest, AnUnclaimedErrorFailsTheTest)
{
    const auto logTwoAndClaimOne = [] {
        LogWatcher log;
        Console::Error("claimed");
        Console::Error("surprise");
        log.TakeErrors("claimed");
    };
    // Exactly one failure is expected, so this also proves that the claimed error is not reported.
    EXPECT_NONFATAL_FAILURE(logTwoAndClaimOne(), "surprise");
}

} // namespace
} // namespace hexleap
