/*
 * Alternates measured rounds with runs of the floor, then reduces each to robust numbers. Three
 * rounds are set between four floor runs, whose median becomes the yardstick.
 */
#include "Rounds.h"

#include "Meters.h"

#include <algorithm>
#include <stdexcept>

namespace hexleap
{

Rounds MeasureRounds(int count, const std::function<std::vector<double>()>& round)
{
    Rounds rounds;
    std::vector<Floor> floors{RunFloor()};
    for (int i = 0; i < count; ++i)
    {
        rounds.readings.push_back(MeasureInChild(round));
        floors.push_back(RunFloor());
    }
    rounds.floor = MedianFloor(std::move(floors));
    return rounds;
}

// Rounds of {5, 9} and {7, 4} give {5, 4}: each place is reduced by itself.
std::vector<double> LeastOfEach(const std::vector<std::vector<double>>& rounds)
{
    if (rounds.empty())
        throw std::runtime_error("nothing was measured");
    std::vector<double> least = rounds.front();
    for (const std::vector<double>& round : rounds)
    {
        // Checked before the transform, which would otherwise read or write past the shorter list.
        if (round.size() != least.size())
            throw std::runtime_error("the rounds did not play alike");
        std::ranges::transform(least, round, least.begin(), [](double a, double b) { return std::min(a, b); });
    }
    return least;
}

} // namespace hexleap
