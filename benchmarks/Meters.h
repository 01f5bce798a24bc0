#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace hexleap
{

// On the steady clock, which all processes share.
double NowSeconds();
// Makes each piece of measured work take this fraction longer, by a busy wait in proportion to it, so that one can see
// which figures would notice such a slowdown.
void SetSlowdown(double fraction);
double Slowdown();
// Spins for the slowdown's share of the time since `startSeconds`: the end of a piece of measured work.
void SlowDown(double startSeconds);
// Of measured work, slowed down.
double Milliseconds(const std::function<void()>& work);
// Arithmetic on one core, as much as `points` asks: turns them by a matrix, on data that stays in the core's caches.
void CoreWork(int points);
// A `fraction` of 0.5 gives the median. Throws when there are no values.
double Percentile(std::vector<double> values, double fraction);
// Of the times of `runs` calls of measured work.
double PercentileMilliseconds(int runs, double fraction, const std::function<void()>& work);
// How often this thread has called operator new.
uint64_t Allocations();
// All of this process that is in memory, libraries included: now, and the most so far.
double ResidentMebibytes();
double PeakMebibytes();
// Runs `work`, which gives an exit code, in a child process. True when that code is 0.
bool InChild(const std::function<int()>& work);
// The same for work that gives numbers. Throws when it fails.
std::vector<double> MeasureInChild(const std::function<std::vector<double>()>& work);
double MeasureInChild(const std::function<double()>& work);

} // namespace hexleap
