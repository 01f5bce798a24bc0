#pragma once

#include "engine/core/Data.h"

namespace engine
{

// Writes out a prefab's "use", "repeat" and "${parameters}", leaving plain nodes. Throws DataError.
Data ExpandPrefab(const Data& source);

} // namespace engine
