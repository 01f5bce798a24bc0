#pragma once

#include "online/protocol/MessagesFwd.h"

// Where a login can lead. Each starts from wherever the client is, since a lost connection logs in again by itself.
namespace hexleap::LoginRoutes
{

// Forgets any match.
void ToLobby();
// The player is still in the queue.
void ToMatchingLobby();
// An opponent was found and the match is loading.
void ToMatchmaking(const GameSceneInfo& table);
// The match is running.
void Rejoin(const packetw2c_game_op_rep& reply);

} // namespace hexleap::LoginRoutes
