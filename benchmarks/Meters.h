#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace hexleap
{

// On the steady clock, which all processes share.
double NowSeconds();
double Milliseconds(const std::function<void()>& work);
// A `fraction` of 0.5 gives the median. Throws when there are no values.
double Percentile(std::vector<double> values, double fraction);
// Of the times of `runs` calls.
double PercentileMilliseconds(int runs, double fraction, const std::function<void()>& work);
// How often this thread has called operator new.
uint64_t Allocations();
// All of this process that is in memory, libraries included: now, and the most so far.
double ResidentMebibytes();
double PeakMebibytes();
// Runs `work`, which gives an exit code, in a child process. True when that code is 0.
bool InChild(const std::function<int()>& work);
// The same for work that gives a number. Throws when it fails.
double MeasureInChild(const std::function<double()>& work);

} // namespace hexleap
