#pragma once

#include <filesystem>

namespace hexleap
{

// The root of the checkout that the running test was built from.
std::filesystem::path SourceFolder();

} // namespace hexleap
