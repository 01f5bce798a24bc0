#pragma once

#include "engine/core/Console.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine
{

// Something that happens, and who wants to know. An owner has one handler at most, which ends with the owner.
template <class... Args>
class Signal
{
public:
    using Handler = std::function<void(Args...)>;

    // Replaces the handler that this owner set before.
    void Set(const Tracked& owner, Handler handler)
    {
        Remove(owner);
        m_slots.push_back({owner.GetLife(), std::move(handler)});
    }

    void Remove(const Tracked& owner)
    {
        std::erase_if(m_slots, [&](const Slot& s) { return s.owner == owner.GetLife() || !s.owner.IsAlive(); });
    }

    void Clear() { m_slots.clear(); }
    bool IsEmpty() const { return m_slots.empty(); }

    // Handlers run in the order they were set, and may change or destroy the signal.
    void Emit(Args... args) const
    {
        for (const Slot& slot : std::vector<Slot>(m_slots))
            if (slot.owner.IsAlive())
                Console::Guard("A handler", [&] { slot.handler(args...); });
    }

private:
    struct Slot
    {
        Life owner;
        Handler handler;
    };

    std::vector<Slot> m_slots;
};

} // namespace engine
