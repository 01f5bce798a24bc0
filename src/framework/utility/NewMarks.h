#pragma once

#include "engine/io/Preferences.h"

#include <string>

namespace hexleap::Utility
{

// A thing counts as new to the player until SetNew has noted it as seen.
inline void SetNew(const std::string& id)
{
    engine::Preferences::SetInt("new:" + id, 1);
}

inline bool GetNew(const std::string& id)
{
    return !engine::Preferences::HasKey("new:" + id);
}

} // namespace hexleap::Utility
