#pragma once

#include <string>

namespace hexleap
{

// A player's or a dragon's way to the next level, as its bar shows it.
struct Experience
{
    int gained = 0;
    int needed = 0; // negative at the last level

    float Fraction() const { return needed > 0 ? static_cast<float>(gained) / static_cast<float>(needed) : 1; }
    std::string Caption() const { return needed < 0 ? "max" : std::to_string(gained) + '/' + std::to_string(needed); }
};

} // namespace hexleap
