#pragma once

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hexleap
{

// The game is written in the engine's words.
using namespace engine;

} // namespace hexleap
