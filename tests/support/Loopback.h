#pragma once

#include <string>

namespace hexleap
{

// An address in 127.0.0.0/8 that no other running test has, so that each can listen on the fixed ports.
std::string OwnLoopbackAddress();

} // namespace hexleap
