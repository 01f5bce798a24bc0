#pragma once

#include <string>

namespace hexleap
{

// What one of the project's programs did.
struct ProgramRun
{
    int exitCode = -1; // stays so when a signal ended it
    std::string output;
    std::string errors;
};

// The shell command that starts a program of this build.
std::string ProgramCommand(const std::string& name, const std::string& arguments);
// Runs it to its end, with no input and no display. One that runs on for a minute is stopped.
ProgramRun RunProgram(const std::string& name, const std::string& arguments);
// The program must fail, with nothing but one line of complaint that holds these words.
void ExpectComplaint(const ProgramRun& run, const std::string& words);

} // namespace hexleap
