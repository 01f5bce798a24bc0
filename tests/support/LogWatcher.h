#pragma once

#include "engine/core/Console.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace hexleap
{

// Takes the log while it lives. An error that the test has not claimed by then fails the test, and a failed test
// prints its log.
class LogWatcher
{
public:
    LogWatcher();
    LogWatcher(const LogWatcher&) = delete;
    LogWatcher& operator=(const LogWatcher&) = delete;
    ~LogWatcher();

    // Claims the errors so far that hold this text, and counts them: EXPECT_EQ(log.TakeErrors("no such"), 1).
    int TakeErrors(std::string_view text);
    // Errors that hold this text, past or future, do not fail the test.
    void AllowErrors(std::string text);

    // Lines of any severity that hold this text.
    int Count(std::string_view text) const;
    bool Saw(std::string_view text) const { return Count(text) > 0; }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_allowed;
    engine::Console::Sink m_previous;
};

} // namespace hexleap
