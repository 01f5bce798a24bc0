/*
 * Measures the bare window by running the separate hexleap-floor program and reading the four
 * numbers it prints. `RunFloor` gives one run's numbers through a pipe, and `MedianFloor` merges
 * several such runs into one `Floor`.
 */
#include "Floor.h"

#include "Meters.h"

#include "engine/io/Paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace hexleap
{

Floor RunFloor()
{
    const auto program = engine::Paths::ProgramFolder() / "hexleap-floor";
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe can be opened");
    const double start = NowSeconds();
    const bool ran = InChild([&] {
        dup2(ends[1], STDOUT_FILENO);
        return execl(program.c_str(), program.c_str(), nullptr);
    });
    // `InChild` has already waited for the program, so its whole output has to fit in the pipe.
    // With this end closed, reading meets the end of the output instead of blocking.
    close(ends[1]);

    Floor floor;
    FILE* output = fdopen(ends[0], "r");
    const int numbers = std::fscanf(output, "%lf %lf %lf %lf", &floor.firstFrameSeconds, &floor.frameMilliseconds,
                                    &floor.peakMebibytes, &floor.fillMilliseconds);
    std::fclose(output);
    if (!ran || numbers != 4)
        throw std::runtime_error(program.string() + " does not run");
    // The program reports a clock reading, not a duration: a start of 100.0 and a report of 100.25
    // give 0.25 s, process start included.
    floor.firstFrameSeconds -= start;
    floor.peakMebibytes /= 1024;
    return floor;
}

Floor MedianFloor(std::vector<Floor> runs)
{
    if (runs.empty())
        throw std::runtime_error("the floor was not measured");
    Floor floor;
    for (const auto number :
         {&Floor::firstFrameSeconds, &Floor::frameMilliseconds, &Floor::peakMebibytes, &Floor::fillMilliseconds})
    {
        std::ranges::sort(runs, {}, number);
        // Each number is sorted by itself, so the result may mix runs. Of four runs it takes the
        // third smallest.
        floor.*number = runs[runs.size() / 2].*number;
    }
    return floor;
}

} // namespace hexleap
