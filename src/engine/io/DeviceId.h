#pragma once

#include <string>

namespace engine
{

// 32 hexadecimal digits that stand for this installation: random, and kept in the user's folder.
std::string DeviceId();

} // namespace engine
