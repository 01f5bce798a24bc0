#pragma once

namespace hexleap
{

// Tells the engine of every component and panel that the game's JSON may name.
void RegisterGameComponents();

} // namespace hexleap
