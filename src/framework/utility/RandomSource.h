#pragma once

#include <random>

namespace hexleap
{

// The service behind all of the game's chance. A run that is to repeat itself seeds it.
struct RandomSource
{
    std::mt19937 generator{std::random_device()()};
};

} // namespace hexleap
