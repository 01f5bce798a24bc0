#include "fuzz/Findings.h"

#include "engine/core/Console.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace hexleap::fuzz
{

using namespace engine;

namespace
{

Strictness g_strictness;

// The guard logs from within its catch block. The words alone prove nothing, since the log quotes the input.
bool ComesFromGuard(std::string_view line)
{
    if (!std::current_exception())
        return false;
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        // This is how a damaged asset is meant to be refused.
        const bool isRefusal = line.starts_with("Loading ") && dynamic_cast<const std::runtime_error*>(&error);
        return !isRefusal && line.ends_with(std::string(" failed: ") + error.what());
    }
}

} // namespace

void WatchForFindings(Strictness strictness)
{
    g_strictness = strictness;
    Console::SetSink([](Console::Severity severity, std::string_view line) {
        if (severity == Console::Severity::Error && ComesFromGuard(line))
            ReportFinding(line);
        if (g_strictness.printsLog)
            Console::Print(severity, line);
    });
}

void ReportFinding(std::string_view what)
{
    Console::Print(Console::Severity::Error, "FINDING: " + std::string(what));
    std::abort();
}

void Require(bool holds, std::string_view what)
{
    if (!holds)
        ReportFinding(what);
}

void NoteSkippedStep(std::string_view why)
{
    Require(!g_strictness.needsEveryStep, why);
    Console::Info(why);
}

} // namespace hexleap::fuzz
