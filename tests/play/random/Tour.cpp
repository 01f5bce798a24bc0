/*
 * Keeps a tally of sights still owed, keyed by name. The constructor fills it from three tables,
 * events with a count and screens with one each. Events are counted down one at a time by Tick,
 * while NoteScreens strikes out whichever owed panels are active at that moment. An entry leaves
 * the map when it is done, so presence alone answers what is lacking.
 */
#include "play/random/Tour.h"

#include "screens/UIPanelManager.h"

#include <algorithm>
#include <array>

namespace hexleap
{
namespace
{

struct Goal
{
    std::string_view name;
    int times;
};

// In the order of Tour::Event.
constexpr std::array<Goal, 6> Events = {{{"a cut in the lobby", 3},
                                         {"a cut in a match", 3},
                                         {"a kick", 1},
                                         {"a restart", 1},
                                         {"a comparison in the lobby", 2},
                                         {"a comparison of the board", 2}}};
constexpr std::array<std::string_view, 7> LobbyPages = {"UIBag",  "UIShop",    "UIHandbook",  "UIMail",
                                                        "UISign", "UISetting", "UIPlayerInfo"};
constexpr std::array<std::string_view, 4> MatchScreens = {"UIMatch", "UIBattle", "UIGameSetting", "UIBalance"};

} // namespace

Tour::Tour()
{
    // The keys are views of string literals, so they stay valid for as long as the map does.
    for (const auto& [name, times] : Events)
        m_owed[name] = times;
    for (const std::string_view panel : LobbyPages)
        m_owed[panel] = 1;
    for (const std::string_view panel : MatchScreens)
        m_owed[panel] = 1;
}

void Tour::NoteScreens()
{
    // Event names are looked up here too; where no panel answers to the name, the entry stays.
    std::erase_if(m_owed, [](const auto& entry) {
        const Ref<UIPanel> panel = UIPanelManager::Instance().Get(entry.first);
        return panel && panel->GetNode().IsActive();
    });
}

bool Tour::NeedsLobby() const
{
    return Lacks(Event::CutInLobby) || Lacks(Event::LobbyCompared) ||
           std::ranges::any_of(LobbyPages, [this](std::string_view page) { return m_owed.contains(page); });
}

std::string Tour::Missing() const
{
    std::string list;
    for (const auto& [sight, times] : m_owed)
        list += Format("{0}{1}", list.empty() ? "" : ", ", sight);
    return list;
}

std::string_view Tour::NameOf(Event event)
{
    return Events.at(static_cast<size_t>(event)).name;
}

void Tour::Tick(std::string_view sight)
{
    // Three cuts owed become two, one, then the entry goes. A fourth finds no entry and changes
    // nothing, so a count cannot fall below zero.
    if (const auto owed = m_owed.find(sight); owed != m_owed.end() && --owed->second == 0)
        m_owed.erase(owed);
}

} // namespace hexleap
