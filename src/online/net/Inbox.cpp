/*
 * Hands actions and received messages from the network side to the main loop, each kind in its own
 * order of arrival.
 */
#include "online/net/Inbox.h"

#include <utility>

namespace hexleap
{
void Inbox::Post(Action action)
{
    const std::scoped_lock lock(m_actionLock);
    mThreadEvents.push_back(std::move(action));
    m_hasAction = true;
}

void Inbox::Push(CMD_MSG message)
{
    const std::scoped_lock lock(m_messageLock);
    mNetEvents.push_back(std::move(message));
    m_hasMessage = true;
}

std::vector<Inbox::Action> Inbox::TakeActions()
{
    if (!m_hasAction)
        return {};
    const std::scoped_lock lock(m_actionLock);
    m_hasAction = false;
    // Takes the whole batch, so an action posted while these run waits for the next call.
    return std::exchange(mThreadEvents, {});
}

std::optional<CMD_MSG> Inbox::TakeMessage()
{
    // Needs a single consumer: with two, one could take the last message after the other's test,
    // and front() would meet an empty queue.
    if (!m_hasMessage)
        return std::nullopt;
    const std::scoped_lock lock(m_messageLock);
    CMD_MSG message = std::move(mNetEvents.front());
    mNetEvents.pop_front();
    m_hasMessage = !mNetEvents.empty();
    return message;
}

std::size_t Inbox::Size()
{
    const std::scoped_lock lock(m_actionLock, m_messageLock);
    return mThreadEvents.size() + mNetEvents.size();
}
} // namespace hexleap
