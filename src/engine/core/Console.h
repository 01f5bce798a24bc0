#pragma once

#include <exception>
#include <functional>
#include <string_view>

// The engine's log output: standard error, unless someone listens. Any thread may write.
namespace engine::Console
{

enum class Severity
{
    Info,
    Warning,
    Error
};

using Sink = std::function<void(Severity, std::string_view)>;

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Sends every line to `sink` instead (an empty one restores standard error), and gives back the previous sink.
Sink SetSink(Sink sink);
// What happens to a line when there is no sink.
void Print(Severity severity, std::string_view line);

void ReportException(std::string_view what, const std::exception& error);

// Runs a callback so that an exception is logged and ends only that callback.
template <class Function>
void Guard(std::string_view what, Function&& function)
{
    try
    {
        function();
    }
    catch (const std::exception& error)
    {
        ReportException(what, error);
    }
}

} // namespace engine::Console
