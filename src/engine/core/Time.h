#pragma once

#include <chrono>
#include <cstdint>

// The game's clock. It moves only when the World steps, so a test can run it at any speed.
namespace engine::Time
{

// Seconds that the current frame stands for.
float Delta();
// Seconds of game time since the World began.
double Now();
// Frames since the World began.
uint64_t Frame();

// The date and time: the device's, unless it has been tied to game time.
std::chrono::system_clock::time_point WallClock();
// From now on the wall clock reads `now` plus the game time that passes.
void StepWallClockFrom(std::chrono::system_clock::time_point now);

// Begins a frame; the World calls it.
void Advance(float seconds);

} // namespace engine::Time
