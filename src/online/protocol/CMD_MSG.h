#pragma once

#include <string>

namespace hexleap
{
// One received message: its id and its body, not yet decoded.
struct CMD_MSG
{
    int msgId = 0;
    std::string body;
};
} // namespace hexleap
