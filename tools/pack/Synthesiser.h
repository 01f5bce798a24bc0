#pragma once

#include "pack/Recipe.h"

namespace hexleap::pack
{

// Plays a recipe through sox, and gives a WAV file in the format of the game's mixer.
std::string Synthesise(const Recipe& recipe);

} // namespace hexleap::pack
