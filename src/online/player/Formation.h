#pragma once

#include "online/player/PlayerData.h"

// The four pieces that a player takes into a match. The server's answer to a new formation does not repeat it, so what
// was sent is kept until then.
namespace hexleap::Formation
{
inline constexpr int SlotCount = 4;

// Null when the slot is empty. Slots count from 1.
const ChessData* PieceIn(const PlayerData& player, int slot);

// Leaves out the slots whose piece the player does not own.
void Send(PlayerData& player, const FormationSlots& slots);
// Settles the oldest formation that was sent.
void OnAnswer(PlayerData& player, bool accepted);
} // namespace hexleap::Formation
