/*
 * Runs the built program as a separate process and checks its help, its refusals to start and its
 * end on SIGTERM. The fixture supplies a data folder and a loopback address, which the command
 * lines pass on so that only the thing under test is wrong.
 */
#include "support/Program.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "support/Loopback.h"
#include "support/StandIn.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

namespace hexleap::standin
{
namespace
{

using testing::HasSubstr;

class StandInProgram : public testing::Test
{
protected:
    static constexpr const char* Name = "hexleap-standin";

    TempFolder folder;
    const std::string ownHost = " --host " + OwnLoopbackAddress();
    const std::string ownFolder = engine::Format(" --data-dir '{0}'", folder.Path().string());
};

TEST_F(StandInProgram, ExplainsItsOptions)
{
    const ProgramRun help = RunProgram(Name, "--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--host", "--settings", "--data-dir", "--seed", "--tutorial-done", "--pace"})
        EXPECT_THAT(help.output, HasSubstr(option));
}

TEST_F(StandInProgram, AnswersWhatKeepsItFromStartingWithOneLine)
{
    const std::string file = folder.Write("file", "").string();
    // The value nan has a case of its own because it compares false with everything, so a test
    // such as pace < 0 would let it through.
    const std::pair<std::string, std::string> mistakes[] = {
        {ownHost + ownFolder + " --colour", "--colour"},
        {ownHost + ownFolder + " --seed x", "--seed"},
        {ownHost + ownFolder + " --pace -1", "--pace"},
        {ownHost + ownFolder + " --pace nan", "--pace"},
        {ownHost + ownFolder + " --settings " + file + "x", "cannot be read"},
        {ownHost + " --data-dir " + file, "cannot make the data folder " + file},
        {ownFolder + " --host 0.0.0.0", "not a loopback address"},
    };
    for (const auto& [arguments, complaint] : mistakes)
        ExpectComplaint(RunProgram(Name, arguments), complaint);

    // Occupies the port on the same address that ownHost names.
    StandIn running;
    ExpectComplaint(RunProgram(Name, ownHost + ownFolder), "port in use");
    running.Stop();

    const auto accounts = folder.Write("accounts.json", R"({"tester1": {"salt")");
    ExpectComplaint(RunProgram(Name, ownHost + ownFolder), accounts.string() + " is damaged");
    EXPECT_EQ(engine::Files::Read(accounts), R"({"tester1": {"salt")");
}

TEST_F(StandInProgram, SaysWhenItIsReadyAndEndsCleanlyWhenAsked)
{
    // The shell prints its process id, then exec puts the program in its place under that id, so
    // the signal reaches the program itself.
    const std::string command = "echo $$; exec " + ProgramCommand(Name, ownHost + ownFolder);
    FILE* program = popen(command.c_str(), "r");
    ASSERT_TRUE(program);
    const auto readLine = [program] {
        std::array<char, 64> line{};
        return std::string(std::fgets(line.data(), line.size(), program) ? line.data() : "");
    };
    const pid_t process = std::stoi(readLine());
    // A signal sent before this line is read might arrive before the program is prepared for it.
    EXPECT_EQ(readLine(), "ready\n");
    kill(process, SIGTERM);
    // pclose waits and returns the wait status, which is 0 only for a normal exit with code 0.
    EXPECT_EQ(pclose(program), 0);
}

} // namespace
} // namespace hexleap::standin
