#pragma once

#include "online/protocol/CMD_MSG.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace hexleap
{
// What the network threads leave for the main loop: actions to run and messages to hand out. Each queue has its own
// lock, which the main loop does not touch while the queue is empty.
class Inbox
{
public:
    using Action = std::function<void()>;

    void Post(Action action);
    void Push(CMD_MSG message);

    std::vector<Action> TakeActions();
    std::optional<CMD_MSG> TakeMessage();
    // Of both queues together.
    std::size_t Size();

private:
    std::mutex m_actionLock;
    std::vector<Action> mThreadEvents;
    std::atomic<bool> m_hasAction = false;

    std::mutex m_messageLock;
    std::deque<CMD_MSG> mNetEvents;
    std::atomic<bool> m_hasMessage = false;
};
} // namespace hexleap
