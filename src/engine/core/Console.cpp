/*
 * Passes log lines to the installed sink, or to standard error when there is none. Info, Warning
 * and Error all go through Write, which holds the lock during delivery, so threads reach the sink
 * one at a time.
 */
#include "engine/core/Console.h"

#include "engine/core/Format.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Console
{
namespace
{

// Recursive, so that a sink which itself logs does not deadlock on its own thread.
std::recursive_mutex g_mutex;
Sink g_sink;

void Write(Severity severity, std::string_view line)
{
    const std::scoped_lock lock(g_mutex);
    if (g_sink)
        g_sink(severity, line);
    else
        Print(severity, line);
}

} // namespace

void Info(std::string_view line)
{
    Write(Severity::Info, line);
}

void Warning(std::string_view line)
{
    Write(Severity::Warning, line);
}

void Error(std::string_view line)
{
    Write(Severity::Error, line);
}

Sink SetSink(Sink sink)
{
    const std::scoped_lock lock(g_mutex);
    return std::exchange(g_sink, std::move(sink));
}

void Print(Severity severity, std::string_view line)
{
    // Indexed by Severity, so the order must match the enum.
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<int>(severity)], static_cast<int>(line.size()),
                 line.empty() ? "" : line.data());
}

void ReportException(std::string_view what, const std::exception& error)
{
    Error(Format("{0} failed: {1}", what, error.what()));
}

} // namespace engine::Console
