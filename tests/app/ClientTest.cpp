/*
 * Starts the client twice on one data folder, then runs the built program with wrong input. The
 * first test separates what a run must leave on disk (the run counter, the copied files) from what
 * has to start over in memory (the channel, the top level). The second expects a mistake to be
 * answered with a complaint that names it.
 */
#include "app/Client.h"
#include "engine/io/Preferences.h"
#include "framework/Const.h"
#include "framework/resources/UpdateManager.h"
#include "support/GameWorld.h"
#include "support/Program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

TEST(Client, EachRunStartsFreshCountsItselfAndCopiesOnlyTheFirstTime)
{
    const LogWatcher log;
    const TempFolder data;
    ClientOptions options;
    options.unseen = true;
    options.dataDir = data.Path();
    for (int run = 1; run <= 2; ++run)
    {
        // The second run gives no channel, so a 7 left over from the first would show up here in
        // place of the default 200001.
        options.settings.channel = run == 1 ? std::optional(7) : std::nullopt;
        const Client client(options);
        EXPECT_EQ(Const::Get().CurChannel, run == 1 ? 7 : 200001);
        EXPECT_EQ(Const::Get().MaxLevel, 0);
        StepWorld();
        EXPECT_EQ(Preferences::GetInt("GameTimes"), run);

        // What the login screen does once the agreements are accepted.
        bool ready = false;
        int copied = 0;
        UpdateManager::Instance().Init([&] { ready = true; }, [&](auto...) { ++copied; });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
        EXPECT_EQ(copied > 0, run == 1);
        EXPECT_GT(Const::Get().MaxLevel, 0);
    }
}

TEST(Client, TheProgramAnswersABadOptionOrFileOrAMissingDisplayWithOneLine)
{
    const TempFolder folder;
    // The stray comma stands on the second line of the file, which is the line the complaint has
    // to give.
    const std::string bad = folder.Write("bad.json", "{\n,}").string();
    const std::pair<std::string, std::string> mistakes[] = {
        {"--size 12", "--size"},
        {"--colour", "--colour"},
        {"--settings " + bad, bad + ": line 2"},
        {"--settings " + bad + "x", "cannot be read"},
        {"", "no display"},
    };
    for (const auto& [arguments, complaint] : mistakes)
        ExpectComplaint(RunProgram("hexleap", arguments), complaint);
}

} // namespace
} // namespace hexleap
