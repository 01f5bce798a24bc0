#pragma once

#include "engine/scene/World.h"
#include "framework/Prelude.h"
#include "framework/Settings.h"
#include "support/LogWatcher.h"
#include "support/TempFolder.h"

#include <functional>

namespace hexleap
{

// Runs that much game time in the current World, and at least one frame.
void StepWorld(double seconds = 0);
// Runs frames until `holds` does. False when it still does not after ten real seconds.
[[nodiscard]] bool StepUntil(const std::function<bool()>& holds);

// A World without a window, a scene or a server, in a data folder of its own, with the game's components known and the
// packages, the tables and Const ready. An error in the log that the test does not claim fails it.
class GameWorld
{
public:
    explicit GameWorld(const Settings& settings = {});

    LogWatcher log;
    TempFolder folder;
    World world;
};

} // namespace hexleap
