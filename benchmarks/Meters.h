#pragma once

#include <cstdint>
#include <functional>

namespace hexleap
{

// On the steady clock, which all processes share.
double NowSeconds();
// Times `runs` calls. A `fraction` of 0.5 gives the median.
double PercentileMilliseconds(int runs, double fraction, const std::function<void()>& work);
// How often this thread has called operator new.
uint64_t Allocations();

} // namespace hexleap
