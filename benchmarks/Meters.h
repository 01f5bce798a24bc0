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
// Runs `work`, which gives an exit code, in a child process. True when that code is 0.
bool InChild(const std::function<int()>& work);

} // namespace hexleap
