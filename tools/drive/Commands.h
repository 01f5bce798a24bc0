#pragma once

#include "drive/Driver.h"

#include <string>
#include <string_view>

namespace hexleap
{

// Carries out one line of hexleap-drive's input, and gives the line of JSON that answers it.
std::string RunCommand(Driver& driver, std::string_view line);

// A line for each command.
std::string DescribeCommands();

} // namespace hexleap
