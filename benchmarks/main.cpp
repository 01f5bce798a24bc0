#include "Figure.h"
#include "Meters.h"

#include "engine/io/Paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>

namespace hexleap
{
namespace
{

std::optional<Floor> MeasureFloor()
{
    const auto program = engine::Paths::ProgramFolder() / "hexleap-floor";
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    const double start = NowSeconds();
    const bool ran = InChild([&] {
        dup2(ends[1], STDOUT_FILENO);
        return execl(program.c_str(), program.c_str(), nullptr);
    });
    close(ends[1]);

    Floor floor;
    FILE* output = fdopen(ends[0], "r");
    const int numbers =
        std::fscanf(output, "%lf %lf %lf", &floor.firstFrameSeconds, &floor.frameMilliseconds, &floor.peakMebibytes);
    std::fclose(output);
    floor.firstFrameSeconds -= start;
    floor.peakMebibytes /= 1024;
    return ran && numbers == 3 ? std::optional(floor) : std::nullopt;
}

// True when it is within its budget.
bool Report(const Figure& figure, const Floor& floor)
{
    return InChild([&] {
        try
        {
            const auto [value, budget] = figure.measure(floor);
            std::cout << figure.name << ' ' << value << ' ' << budget << (value <= budget ? " ok" : " over")
                      << std::endl;
            return value <= budget ? 0 : 1;
        }
        catch (const std::exception& error)
        {
            std::cerr << "hexleap-benchmark: " << figure.name << ": " << error.what() << '\n';
            return 1;
        }
    });
}

void PrintUsage()
{
    std::cout << "usage: hexleap-benchmark [NAME...]\n"
                 "Prints NAME VALUE BUDGET ok|over for each figure, and fails when one is over. The figures:";
    for (const Figure* figure : Figure::All())
        std::cout << ' ' << figure->name;
    std::cout << '\n';
}

int Run(const std::vector<std::string_view>& names)
{
    std::vector<const Figure*> chosen;
    for (const std::string_view name : names)
    {
        if (name == "-h" || name == "--help")
        {
            PrintUsage();
            return 0;
        }
        const auto found = std::ranges::find(Figure::All(), name, &Figure::name);
        if (found == Figure::All().end())
        {
            std::cerr << "hexleap-benchmark: there is no figure '" << name << "'; try --help\n";
            return 2;
        }
        chosen.push_back(*found);
    }

    const std::optional<Floor> floor = MeasureFloor();
    if (!floor)
    {
        std::cerr << "hexleap-benchmark: the floor could not be measured\n";
        return 1;
    }
    std::cout.precision(4);
    std::cerr.precision(3);
    std::cerr << "The floor: first frame " << floor->firstFrameSeconds << " s, frame " << floor->frameMilliseconds
              << " ms, peak " << floor->peakMebibytes << " MiB\n";

    bool allWithin = true;
    for (const Figure* figure : chosen.empty() ? Figure::All() : chosen)
        allWithin &= Report(*figure, *floor);
    return allWithin ? 0 : 1;
}

} // namespace
} // namespace hexleap

int main(int argc, char** argv)
{
    return hexleap::Run({argv + 1, argv + argc});
}
