#pragma once

#include "framework/Callback.h"

#include <string>

namespace hexleap
{

// Is told how far a copy or a download has come: a fraction from 0 to 1, a title and a detail text.
using ProgressCallback = Callback<float, const std::string&, const std::string&>;

} // namespace hexleap
