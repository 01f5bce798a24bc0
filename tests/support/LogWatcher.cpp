/*
 * Records log lines through a console sink and turns unclaimed errors into test failures. The sink
 * fills m_lines and m_errors under the mutex. Claiming removes from m_errors alone, so Count still
 * finds claimed errors.
 */
#include "support/LogWatcher.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hexleap
{

using namespace engine;

namespace
{

auto Holds(std::string_view text)
{
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

LogWatcher::LogWatcher()
{
    m_previous = Console::SetSink([this](Console::Severity severity, std::string_view line) {
        const std::scoped_lock lock(m_mutex);
        m_lines.emplace_back(line);
        if (severity == Console::Severity::Error)
            m_errors.emplace_back(line);
    });
}

LogWatcher::~LogWatcher()
{
    // Must come first: printing into our own sink would append to m_lines while the loop below
    // walks it.
    Console::SetSink(std::move(m_previous));
    for (const std::string& text : m_allowed)
        TakeErrors(text);
    for (const std::string& error : m_errors)
        ADD_FAILURE() << "Unexpected error in the log: " << error;
    // Comes after the failures above, so an unclaimed error also gets the log printed.
    if (testing::Test::HasFailure())
        for (const std::string& line : m_lines)
            Console::Print(Console::Severity::Info, line);
}

int LogWatcher::TakeErrors(std::string_view text)
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::erase_if(m_errors, Holds(text)));
}

void LogWatcher::AllowErrors(std::string text)
{
    m_allowed.push_back(std::move(text));
}

int LogWatcher::Count(std::string_view text) const
{
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(std::ranges::count_if(m_lines, Holds(text)));
}

} // namespace hexleap
