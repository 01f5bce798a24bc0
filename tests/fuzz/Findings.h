#pragma once

#include <string_view>

// What counts as a fault, besides a crash, a hang and a sanitizer's report.
namespace hexleap::fuzz
{

struct Strictness
{
    bool printsLog = false;
    // For the kept cases, which would test nothing once a button that they click has been renamed.
    bool needsEveryStep = false;
};

// From now on an exception that the engine's guard catches is a finding: input is to be checked, not survived by luck.
void WatchForFindings(Strictness strictness);

// Ends the program, so that libFuzzer keeps the input.
[[noreturn]] void ReportFinding(std::string_view what);
void Require(bool holds, std::string_view what);
void NoteSkippedStep(std::string_view why);

} // namespace hexleap::fuzz
