/*
 * Keeps one immutable handler list per message id and swaps in a new list on each change. Add and
 * Remove both start from a copy without the handlers of dead owners, while Call walks the list
 * that it found at its start.
 */
#include "online/net/NetListeners.h"

#include "engine/core/Console.h"

#include <algorithm>

namespace hexleap
{
void NetListeners::Add(int msgId, const Tracked& owner, Handler handler)
{
    List list = Living(msgId);
    list.push_back({owner.GetLife(), std::move(handler)});
    eventListeners[msgId] = std::make_shared<const List>(std::move(list));
}

void NetListeners::Remove(int msgId, const Tracked& owner)
{
    List list = Living(msgId);
    // The search runs from the back to find the newest. base() points one past the match, hence
    // std::prev.
    const auto latest = std::ranges::find(list.rbegin(), list.rend(), owner.GetLife(), &Listener::owner);
    if (latest != list.rend())
        list.erase(std::prev(latest.base()));
    if (list.empty())
        eventListeners.erase(msgId);
    else
        eventListeners[msgId] = std::make_shared<const List>(std::move(list));
}

void NetListeners::Call(int msgId, const CMD_MSG* message) const
{
    const auto found = eventListeners.find(msgId);
    if (found == eventListeners.end())
        return;
    // This reference keeps the list alive when a handler's own Add or Remove replaces the map
    // entry. A handler removed meanwhile still gets this message, unless its owner has died.
    const std::shared_ptr<const List> list = found->second;
    for (const Listener& listener : *list)
        if (listener.owner.IsAlive())
            Console::Guard("A message handler", [&] { listener.handler(message); });
}

NetListeners::List NetListeners::Living(int msgId) const
{
    const auto found = eventListeners.find(msgId);
    List list = found == eventListeners.end() ? List() : *found->second;
    std::erase_if(list, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    return list;
}
} // namespace hexleap
