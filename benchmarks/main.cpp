#include "Figure.h"
#include "Meters.h"

#include "engine/core/Console.h"
#include "engine/io/Paths.h"
#include "framework/Prelude.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>

namespace hexleap
{
namespace
{

// Followed by a figure's name and the floor's three numbers.
constexpr const char* MeasureOption = "--measure";
constexpr int FloorRuns = 5;

std::optional<Floor> RunFloor()
{
    const auto program = Paths::ProgramFolder() / "hexleap-floor";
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

// The median of each number, since one run may be lucky.
std::optional<Floor> MeasureFloor()
{
    std::vector<Floor> runs;
    while (runs.size() < FloorRuns)
    {
        const std::optional<Floor> run = RunFloor();
        if (!run)
            return std::nullopt;
        runs.push_back(*run);
    }
    Floor floor;
    for (const auto number : {&Floor::firstFrameSeconds, &Floor::frameMilliseconds, &Floor::peakMebibytes})
    {
        std::ranges::sort(runs, {}, number);
        floor.*number = runs[FloorRuns / 2].*number;
    }
    return floor;
}

const Figure* FindFigure(std::string_view name)
{
    const auto found = std::ranges::find(Figure::All(), name, &Figure::name);
    return found == Figure::All().end() ? nullptr : *found;
}

// Succeeds when it is within its budget.
int Measure(const Figure& figure, const Floor& floor)
try
{
    Console::SetSink([](Console::Severity severity, std::string_view line) {
        if (severity == Console::Severity::Error)
            Console::Print(severity, line);
    });
    const auto [value, budget] = figure.measure(floor);
    std::cout.precision(4);
    std::cout << figure.name << ' ' << value << ' ' << budget << (value <= budget ? " ok" : " over") << '\n';
    return value <= budget ? 0 : 1;
}
catch (const std::exception& error)
{
    std::cerr << "hexleap-benchmark: " << figure.name << ": " << error.what() << '\n';
    return 1;
}

// In a fresh run of this program: a mere fork would not be charged for the libraries' pages that loading touched.
bool Report(const Figure& figure, const Floor& floor)
{
    const auto program = Paths::ProgramFolder() / "hexleap-benchmark";
    return InChild([&] {
        return execl(program.c_str(), program.c_str(), MeasureOption, std::string(figure.name).c_str(),
                     std::to_string(floor.firstFrameSeconds).c_str(), std::to_string(floor.frameMilliseconds).c_str(),
                     std::to_string(floor.peakMebibytes).c_str(), nullptr);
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
    if (names.size() == 5 && names[0] == MeasureOption && FindFigure(names[1]))
    {
        const auto number = [&](size_t place) { return std::strtod(names[place].data(), nullptr); };
        return Measure(*FindFigure(names[1]), {number(2), number(3), number(4)});
    }

    std::vector<const Figure*> chosen;
    for (const std::string_view name : names)
    {
        if (name == "-h" || name == "--help")
        {
            PrintUsage();
            return 0;
        }
        if (!chosen.emplace_back(FindFigure(name)))
        {
            std::cerr << "hexleap-benchmark: there is no figure '" << name << "'; try --help\n";
            return 2;
        }
    }

    const std::optional<Floor> floor = MeasureFloor();
    if (!floor)
    {
        std::cerr << "hexleap-benchmark: the floor could not be measured\n";
        return 1;
    }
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
