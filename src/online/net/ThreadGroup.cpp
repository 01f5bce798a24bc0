#include "online/net/ThreadGroup.h"

#include "engine/core/Console.h"

#include <pthread.h>

namespace hexleap
{
ThreadGroup::~ThreadGroup()
{
    // The list is read afresh each time: the thread just joined may have added to it.
    for (std::unique_lock lock(m_lock); !m_threads.empty(); lock.lock())
    {
        std::thread thread = std::move(m_threads.back());
        m_threads.pop_back();
        lock.unlock();
        thread.join();
    }
}

void ThreadGroup::Start(const char* name, std::function<void()> work)
{
    const std::scoped_lock lock(m_lock);
    m_threads.emplace_back([this, name, work = std::move(work)] {
        pthread_setname_np(pthread_self(), name);
        engine::Console::Guard(name, work);
        const std::scoped_lock counted(m_lock);
        --m_running;
    });
    ++m_running;
}
} // namespace hexleap
