#pragma once

#include "engine/io/Paths.h"

namespace hexleap
{

// The writable folder of map files, which the level editor saves to: `Service<MissionFolder>().path`.
struct MissionFolder
{
    std::filesystem::path path = engine::Paths::User() / "MissionData";
};

} // namespace hexleap
