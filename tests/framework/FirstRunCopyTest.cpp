/*
 * Takes the first-run copy, from the shipped package folder to the user's folder, through several
 * runs over the same temporary folders. A test ships files, starts, and compares the user's files,
 * the reported progress or the log with what was shipped. The user's folder outlasts a run, so
 * whatever one start leaves there, whole or half done, is what the next start has to work from.
 */
#include "framework/Installation.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/ResourceUnzip.h"

#include <csignal>
#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using FirstRunCopy = Installation;

TEST_F(FirstRunCopy, CopiesAllThenNothingThenWhatHasChangedOrGone)
{
    Ship({{"A/one.txt", "1"}});
    Start();
    // One asset ships as three listed files, its package, the manifest and the path list, so each
    // report adds a third.
    EXPECT_THAT(reports, ElementsAre("33.33%", "66.67%", "100%"));
    EXPECT_EQ(LocalFiles(), Build({{"A/one.txt", "1"}}));
    EXPECT_FALSE(ResourceUnzip::Existing());

    Start();
    EXPECT_THAT(reports, IsEmpty());

    Ship({{"A/one.txt", "changed"}});
    std::filesystem::remove(user / "Android/ABResource/pathlist.txt");
    Start();
    // Two files are due: the package, whose content changed, and the path list, which is gone. The
    // manifest is left alone.
    EXPECT_THAT(reports, SizeIs(2));
    EXPECT_EQ(TextAt("A/one"), "changed");
}

TEST_F(FirstRunCopy, ACopyThatIsCutShortIsRepairedByTheNextStart)
{
    Ship({{"A/one.txt", "old"}, {"B/two.txt", "old"}});
    Start();
    const pack::FileTree assets = {{"A/one.txt", "new"}, {"B/two.txt", "new"}};
    Ship(assets);
    NewRun();
    ResourceManager::Instance().Init([] { FAIL(); }, [&](float, auto&, auto& detail) { reports.push_back(detail); });
    // Stops at the first report, so the user's folder holds a mixture of old and new files; the
    // check below makes sure of that.
    ASSERT_TRUE(StepUntil([&] { return !reports.empty(); }));
    ASSERT_NE(LocalFiles(), Build(assets));

    Start();
    EXPECT_EQ(LocalFiles(), Build(assets));
}

TEST_F(FirstRunCopy, AProcessKilledInsideAFileLeavesTheOldOneWholeAndTheNextStartFinishes)
{
    // Sound is stored uncompressed, so the second package is the only file that crosses the limit.
    constexpr rlimit FileLimit{10'000, 10'000};
    const std::string first = "Android/ABResource/a.ab";
    const std::string second = "Android/ABResource/b.ab";
    for (const char version : {'1', '2'})
    {
        // With its four-letter prefix the sound takes 20004 bytes, about twice the limit of 10000.
        const std::string sound = "RIFF" + std::string(2 * FileLimit.rlim_cur, version);
        const pack::FileTree assets = {{"A/one.txt", {version}}, {"B/two.txt", sound}};
        Ship(assets);
        // Empty in the first round, where the package does not exist yet; in the second it holds
        // the package of version 1.
        const std::string before = LocalFiles()[second];
        // The statement runs in a child process, so the limit and the death stay there, while its
        // files on disk remain for the start below.
        EXPECT_EXIT((setrlimit(RLIMIT_FSIZE, &FileLimit), Start()), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EQ(LocalFiles()[first], Build(assets)[first]);
        EXPECT_EQ(LocalFiles()[second], before);

        Start();
        EXPECT_THAT(LocalFiles(), testing::IsSupersetOf(Build(assets)));
        EXPECT_EQ(TextAt("B/two"), sound);
    }
}

TEST_F(FirstRunCopy, SkipsWhatCannotBeReadOrWouldLeaveTheFolder)
{
    program.Write("Android/ABResource/good", "1");
    // This file does exist, so only the path in its row can keep it from being copied.
    program.Write("Android/escape", "1");
    program.Write("Android/filelist.txt",
                  "absent n m 0 1\n../escape n m 0 1\n/tmp/x n m 0 1\nfew n m 0\ngood  n m 7 1\r\n\nlate n m 0 1\n");
    user.Write("Android/filelist.txt", "retired n m 0 1\n\ngarbage\n");
    Start();

    // The retired row stays although the shipped list no longer names it, and the good row is
    // written back without its double space and carriage return.
    EXPECT_EQ(LocalFiles(), (pack::FileTree{{"Android/ABResource/good", "1"},
                                            {"Android/filelist.txt", "retired n m 0 1\ngood n m 7 1\n"}}));
    EXPECT_EQ(log.TakeErrors("absent cannot be read"), 1);
    EXPECT_EQ(log.TakeErrors("can't parse ResourcesAB:"), 4);
    log.TakeErrors("");
}

} // namespace
} // namespace hexleap
