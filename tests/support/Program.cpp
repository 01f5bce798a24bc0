/*
 * Runs a program of this build through the shell and gathers what it did. Both output streams go
 * to files in a temporary folder, and these are read back before the folder is removed.
 */
#include "support/Program.h"

#include "engine/core/Format.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>

namespace hexleap
{

std::string ProgramCommand(const std::string& name, const std::string& arguments)
{
    // Only the path is quoted. The arguments reach the shell as they are, so they may be several
    // words or bring their own quotes.
    return engine::Format("'{0}' {1}", (engine::Paths::ProgramFolder() / name).string(), arguments);
}

ProgramRun RunProgram(const std::string& name, const std::string& arguments)
{
    const TempFolder folder;
    const std::string command = engine::Format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                               "timeout 60 {0} </dev/null >'{1}/output' 2>'{1}/errors'",
                                               ProgramCommand(name, arguments), folder.Path().string());
    const int status = std::system(command.c_str());
    // A run that is cut off after the minute gives 124, the exit code of timeout itself, and not
    // -1. A file that cannot be read counts as empty.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::Files::Read(folder / "output").value_or(""),
            engine::Files::Read(folder / "errors").value_or("")};
}

void ExpectComplaint(const ProgramRun& run, const std::string& words)
{
    SCOPED_TRACE(words);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_THAT(run.errors, testing::HasSubstr(words));
    EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
}

} // namespace hexleap
