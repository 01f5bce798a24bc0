#pragma once

#include <map>
#include <string>
#include <string_view>

namespace hexleap
{

// What a random run must have come across before it may end, so that it cannot pass by staying in one corner.
class Tour
{
public:
    enum class Event
    {
        CutInLobby,
        CutInMatch,
        Kick,
        Restart,
        LobbyCompared,
        BoardCompared,
    };

    Tour();

    void Note(Event event) { Tick(NameOf(event)); }
    void NoteScreens();

    bool Lacks(Event event) const { return m_owed.contains(NameOf(event)); }
    // A page or an event that only the lobby has.
    bool NeedsLobby() const;
    // Empty once the tour is complete.
    std::string Missing() const;

private:
    static std::string_view NameOf(Event event);
    void Tick(std::string_view sight);

    std::map<std::string_view, int> m_owed; // how many more times
};

} // namespace hexleap
