#pragma once

#include "standin/match/Match.h"

// What a client at rest must have in common with the server. A difference fails the test.
namespace hexleap::Agreement
{

// Money, bag, pieces, formation, name, level and record.
void ExpectBelongings(const standin::Account& account);
// The lobby is up and shows the account, and nothing of a match or of the login is left.
void ExpectLobbyScreens(const standin::Account& account);
// The match's screens show that table, and nothing of the lobby is left.
void ExpectMatchScreens(const standin::Match& table, int seat);

} // namespace hexleap::Agreement
