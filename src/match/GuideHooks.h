#pragma once

#include "framework/Prelude.h"

// Where the tutorial has a say in the match. Outside the tutorial everything is allowed and nothing else happens.
namespace hexleap::GuideHooks
{

bool IsRunning();
bool AllowsChess(Int3 pieceIndex);
bool AllowsTile(Int3 tileIndex);

// A hand that glides from one tile to the other, or taps when they are the same.
void ShowPointer(Int3 fromTile, Int3 toTile);
// The board sends nothing until then, so the press that led here does not count twice.
void ShowPointerNextFrame(const Tracked& owner, Int3 tile);

void OnPlaceSwapped();
// An allowed piece is about to be selected. The pointer that this moves ends with `owner`.
void OnChessPressed(const Tracked& owner);
// A move's timeline has been started.
void OnMovePlayed();
void ForgetHeldMove();
// The lobby is about to open.
void OnMatchLeft();

// The item that feeds a piece: picked on the panel, requested, and collected on the timeline.
void OnFoodChosen();
void OnFoodSent();
void OnFoodPlayed();

} // namespace hexleap::GuideHooks
