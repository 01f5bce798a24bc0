/*
 * Collects log lines under a mutex and prints them later through Log. Queue adds the caller's
 * stack to the text while still on the calling thread, and Drain empties the queue in the order of
 * arrival.
 */
#include "framework/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hexleap
{

namespace
{

std::mutex g_mutex;
std::vector<std::pair<LogLevel, std::string>> g_waiting;

std::string StackTrace()
{
    // Deeper stacks are cut to 32 entries.
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The names come as one malloc block, so a single free releases them all. It is null on
    // failure, which the loop tests for.
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    for (int i = 0; names && i < count; ++i)
        trace.append("\n").append(names[static_cast<size_t>(i)]);
    return trace;
}

} // namespace

void Log::Thread::Queue(LogLevel level, std::string_view text)
{
    // Built before locking, so that threads don't wait for each other's stack traces.
    std::string line = Format("{0}<color=grey>{1}</color>", text, StackTrace());
    const std::scoped_lock lock(g_mutex);
    g_waiting.emplace_back(level, std::move(line));
}

void Log::Thread::Drain()
{
    std::unique_lock lock(g_mutex);
    // The lines are moved out and the lock released before printing; what is queued meanwhile
    // waits for the next Drain.
    const auto lines = std::exchange(g_waiting, {});
    lock.unlock();
    for (const auto& [level, line] : lines)
    {
        if (level == LogLevel::Error)
            Log::Error("<color=#FF0000>[Thread]</color> {0}", line);
        else if (level == LogLevel::Warn)
            Log::Warning("<color=#FFFF00>[Thread]</color> {0}", line);
        else
            Log::Info("<color=#993399>[Thread]</color> {0}", line);
    }
}

} // namespace hexleap
