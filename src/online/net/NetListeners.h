#pragma once

#include "framework/Prelude.h"
#include "online/protocol/CMD_MSG.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace hexleap
{
// The handlers of each message id, in the order they were added. A handler ends with its owner.
class NetListeners
{
public:
    using Handler = std::function<void(const CMD_MSG*)>;

    void Add(int msgId, const Tracked& owner, Handler handler);
    // Removes the owner's latest handler of that id.
    void Remove(int msgId, const Tracked& owner);
    void Call(int msgId, const CMD_MSG* message) const;

private:
    struct Listener
    {
        Life owner;
        Handler handler;
    };
    using List = std::vector<Listener>;

    List Living(int msgId) const;

    // A list is replaced, never changed, so a call can walk it while handlers come and go, and copies nothing.
    std::unordered_map<int, std::shared_ptr<const List>> eventListeners;
};
} // namespace hexleap
