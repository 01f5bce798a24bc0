#pragma once

#include "Floor.h"

#include <functional>
#include <vector>

namespace hexleap
{

// A figure measured in rounds, each in a fresh process just after a run of the floor, so that the figure and what it
// is held against see the machine as it is at that time, and a moment of interference spoils only one round.
struct Rounds
{
    std::vector<std::vector<double>> readings; // a list for each round
    Floor floor;                               // the median of the floor's runs, one before each round and one after
};

Rounds MeasureRounds(int count, const std::function<std::vector<double>()>& round);

// For each place in the rounds' lists, the least of them: what that frame takes when nothing else gets in its way.
// The rounds play alike, so their lists match. Throws when they differ in length.
std::vector<double> LeastOfEach(const std::vector<std::vector<double>>& rounds);

} // namespace hexleap
