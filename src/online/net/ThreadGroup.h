#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hexleap
{
// Threads that end together. The main loop asks IsIdle() before it destroys a group, so that joining never blocks it.
class ThreadGroup
{
public:
    ~ThreadGroup();

    // A thread of the group may start another. The name has at most 15 characters.
    void Start(const char* name, std::function<void()> work);
    bool IsIdle() const { return m_running == 0; }

private:
    std::mutex m_lock;
    std::vector<std::thread> m_threads;
    std::atomic<int> m_running = 0;
};
} // namespace hexleap
