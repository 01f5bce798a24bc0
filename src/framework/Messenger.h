#pragma once

#include "framework/Callback.h"
#include "framework/EventName.h"
#include "framework/Prelude.h"

#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace hexleap
{

// The event bus. A listener belongs to an owner and ends with it:
//
//   Messenger::AddListener(EventName::OnPlayerAttrChange, *this, &UITop::_OnAttrChange);   // or a lambda
//   Messenger::Broadcast(EventName::OnPlayerAttrChange, playerID, AttrType::Coin);
//   Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
class Messenger
{
public:
    // Thrown when one name is used with two lists of argument types.
    struct ListenerException : std::logic_error
    {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error
    {
        using std::logic_error::logic_error;
    };

    // Adding twice makes two listeners.
    template <class... Args>
    static void AddListener(Event<Args...> event, const Tracked& owner, std::type_identity_t<Callback<Args...>> handler)
    {
        Add(event.name, typeid(event),
            {owner.GetLife(), handler ? std::make_shared<Callback<Args...>>(std::move(handler)) : nullptr});
    }

    template <class... Args, class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    static void AddListener(Event<Args...> event, Owner& owner, Method method)
    {
        AddListener(event, owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    // Takes out the listener that this owner added last, if there is one.
    template <class... Args>
    static void RemoveListener(Event<Args...> event, const Tracked& owner)
    {
        Remove(event.name, typeid(event), owner.GetLife());
    }

    // Calls the listeners that there were when it began, in the order of adding. Their exceptions pass through.
    template <class... Args>
    static void Broadcast(Event<Args...> event, std::type_identity_t<Args>... args)
    {
        for (const Listener& listener : ListenersOf(event.name, typeid(event)))
            if (listener.owner.IsAlive())
                (*static_cast<const Callback<Args...>*>(listener.handler.get()))(args...);
    }

    // Drops every event that has not been marked as permanent.
    static void Cleanup();
    static void MarkAsPermanent(std::string_view eventType);
    // Drops one event with all its listeners.
    static void RemovedUIMgrOnBroad(std::string_view eventType);
    static void PrintEventTable();

private:
    struct Listener
    {
        Life owner;
        std::shared_ptr<const void> handler;
    };
    struct Entry;
    struct Table;

    static Entry* Find(std::string_view eventType);
    static void Add(std::string_view eventType, const std::type_info& signature, Listener listener);
    static void Remove(std::string_view eventType, const std::type_info& signature, Life owner);
    static std::vector<Listener> ListenersOf(std::string_view eventType, const std::type_info& signature);
};

} // namespace hexleap
