#include "app/Client.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "framework/Const.h"
#include "framework/resources/UpdateManager.h"
#include "support/GameWorld.h"

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>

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
    const std::string bad = folder.Write("bad.json", "{\n,}").string();
    const std::pair<std::string, std::string> mistakes[] = {
        {"--size 12", "--size"},
        {"--colour", "--colour"},
        {"--settings " + bad, bad + ": line 2"},
        {"--settings " + bad + "x", "cannot be read"},
        {"", "no display"},
    };
    for (const auto& [arguments, complaint] : mistakes)
    {
        const auto output = folder / "output";
        const std::string command = Format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{0}' {1} 2>'{2}'",
                                           (Paths::ProgramFolder() / "hexleap").string(), arguments, output.string());
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << arguments;
        const std::string said = Files::Read(output).value_or("");
        EXPECT_THAT(said, testing::HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    }
}

} // namespace
} // namespace hexleap
