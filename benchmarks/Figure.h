#pragma once

#include "Floor.h"

#include <string_view>
#include <vector>

namespace hexleap
{

struct Reading
{
    double value = 0;
    double budget = 0;
};

// One line of the report. Defining one adds it, and it is measured in a process of its own:
//
//   const Figure Reach("reach", [](const Floor& floor) { return Reading{..., 0.05 * floor.frameMilliseconds}; });
struct Figure
{
    using Measure = Reading (*)(const Floor&);

    Figure(std::string_view figureName, Measure measurement) : name(figureName), measure(measurement)
    {
        All().push_back(this);
    }

    static std::vector<const Figure*>& All()
    {
        static std::vector<const Figure*> all;
        return all;
    }

    std::string_view name;
    Measure measure;
};

} // namespace hexleap
