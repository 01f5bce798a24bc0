/*
 * Keeps the table behind the event bus: each event name leads to one argument signature and its
 * listeners in order of adding. Adding, removing and broadcasting all start with Find, which
 * prunes dead owners first, so a signature that only they used no longer counts. The table is one
 * shared service and has no lock here.
 */
#include "framework/Messenger.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace hexleap
{

struct Messenger::Entry
{
    // Without listeners the signature binds nobody, and Add may replace it.
    bool Rejects(const std::type_info& other) const { return !listeners.empty() && *signature != other; }

    const std::type_info* signature = nullptr;
    std::vector<Listener> listeners;
};

struct Messenger::Table
{
    // std::less<> allows a lookup by string_view without building a string.
    std::map<std::string, Entry, std::less<>> eventTable;
    // Names only, kept apart from the entries, so an event can be marked before it has a listener.
    // The mark outlasts the entry.
    std::set<std::string, std::less<>> permanentMessages;
};

// Listeners whose owners have gone are dropped here, and the entry with the last of them.
Messenger::Entry* Messenger::Find(std::string_view eventType)
{
    auto& events = Service<Table>().eventTable;
    const auto found = events.find(eventType);
    if (found == events.end())
        return nullptr;
    auto& listeners = found->second.listeners;
    // An entry goes only if this very pruning emptied it. One that was already empty, made by Add
    // with a null handler, stays.
    if (std::erase_if(listeners, [](const Listener& l) { return !l.owner.IsAlive(); }) == 0 || !listeners.empty())
        return &found->second;
    events.erase(found);
    return nullptr;
}

void Messenger::Add(std::string_view eventType, const std::type_info& signature, Listener listener)
{
    if (const Entry* existing = Find(eventType); existing && existing->Rejects(signature))
        throw ListenerException(Format("Attempting to add listener with inconsistent signature for event type {0}. "
                                       "Current listeners have type {1} and listener being added has type {2}",
                                       eventType, TypeName(*existing->signature), TypeName(signature)));
    Entry& entry = Service<Table>().eventTable[std::string(eventType)];
    entry.signature = &signature;
    // A null handler still creates the entry and sets its signature, but adds no listener.
    if (listener.handler)
        entry.listeners.push_back(std::move(listener));
}

void Messenger::Remove(std::string_view eventType, const std::type_info& signature, Life owner)
{
    Entry* entry = Find(eventType);
    if (!entry)
        return;
    if (entry->Rejects(signature))
        throw std::bad_cast();
    auto& listeners = entry->listeners;
    // Searched from the back. With owners A, B, A, removing A takes the third and leaves A, B.
    const auto last = std::ranges::find(listeners.rbegin(), listeners.rend(), owner, &Listener::owner);
    if (last != listeners.rend())
        listeners.erase(std::next(last).base());
    if (listeners.empty())
        RemovedUIMgrOnBroad(eventType);
}

std::vector<Messenger::Listener> Messenger::ListenersOf(std::string_view eventType, const std::type_info& signature)
{
    const Entry* entry = Find(eventType);
    if (!entry)
        return {};
    // An unknown name gives an empty list, but a known entry without listeners throws just like a
    // wrong signature.
    if (entry->listeners.empty() || entry->Rejects(signature))
        throw BroadcastException(Format(
            "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.", eventType));
    // A copy, so handlers may add or remove listeners during the broadcast. The shared pointers
    // keep removed handlers alive until it ends.
    return entry->listeners;
}

void Messenger::Cleanup()
{
    Table& table = Service<Table>();
    std::erase_if(table.eventTable, [&](const auto& event) { return !table.permanentMessages.contains(event.first); });
}

void Messenger::MarkAsPermanent(std::string_view eventType)
{
    Service<Table>().permanentMessages.emplace(eventType);
}

void Messenger::RemovedUIMgrOnBroad(std::string_view eventType)
{
    Service<Table>().eventTable.erase(std::string(eventType));
}

void Messenger::PrintEventTable()
{
    Console::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, entry] : Service<Table>().eventTable)
        Console::Info(Format("\t\t\t{0}\t\t{1} listeners", name, entry.listeners.size()));
    Console::Info("");
}

} // namespace hexleap
