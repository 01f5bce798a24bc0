/*
 * Names a std::function that takes the given arguments and returns nothing.
 */
#pragma once

#include <functional>

namespace hexleap
{

template <class... Args>
using Callback = std::function<void(Args...)>;

} // namespace hexleap
