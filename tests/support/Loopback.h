#pragma once

#include <string>

namespace hexleap
{

// An address in 127.0.0.0/8 that no other running test has, so that each can listen on the fixed ports.
// A test has three of them, 0 to 2.
std::string OwnLoopbackAddress(int which = 0);

} // namespace hexleap
