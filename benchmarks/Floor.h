#pragma once

#include <vector>

namespace hexleap
{

// What a bare window takes on this machine, in this run.
struct Floor
{
    double firstFrameSeconds = 0;
    double frameMilliseconds = 0;
    double peakMebibytes = 0;
    // A frame that also covers the window a few times with a blended quad: work for the rasteriser's threads.
    double fillMilliseconds = 0;
};

// Runs the bare window once. Throws when it does not run.
Floor RunFloor();
// The median of each number, since one run may be lucky. Throws when there are none.
Floor MedianFloor(std::vector<Floor> runs);

} // namespace hexleap
