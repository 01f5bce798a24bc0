/*
 * Measures the chosen figures, holds each against its budget and tells by the exit status whether
 * all were within. A plain run measures the floor once, then starts this same program again for
 * each figure, handing over the floor and the slowdown as arguments. That second run takes the
 * measuring branch of Run, prints the figure's line, and its exit status carries the verdict back.
 * The slowdown has to be set before any figure is started, since it is read when the arguments are
 * put together. A counted work has a branch of its own, which measures no floor.
 */
#include "Counts.h"
#include "Figure.h"
#include "Meters.h"

#include "engine/core/Console.h"
#include "engine/io/Paths.h"
#include "framework/Prelude.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

namespace hexleap
{
namespace
{

// Followed by a figure's name, the floor's four numbers and the slowdown.
constexpr const char* MeasureOption = "--measure";
constexpr const char* SlowerOption = "--slower";
// Followed by a counted work's name, the folder that callgrind writes to and the slowdown: the run under valgrind.
constexpr const char* CountOption = "--count";
constexpr int FloorRuns = 5;

// The median of a few runs, for the figures that are not measured in rounds.
Floor MeasureFloor()
{
    std::vector<Floor> runs(FloorRuns);
    std::ranges::generate(runs, RunFloor);
    return MedianFloor(std::move(runs));
}

// Null for an unknown name. Run relies on that to turn down a wrong name before anything is
// measured.
const Figure* FindFigure(std::string_view name)
{
    const auto found = std::ranges::find(Figure::All(), name, &Figure::name);
    return found == Figure::All().end() ? nullptr : *found;
}

// The game's log would drown the report.
void ShowOnlyErrors()
{
    Console::SetSink([](Console::Severity severity, std::string_view line) {
        if (severity == Console::Severity::Error)
            Console::Print(severity, line);
    });
}

// Succeeds when it is within its budget.
int Measure(const Figure& figure, const Floor& floor)
try
{
    ShowOnlyErrors();
    const auto [value, budget] = figure.measure(floor);
    std::cout.precision(4);
    std::cout << figure.name << ' ' << value << ' ' << budget << (value <= budget ? " ok" : " over") << '\n';
    // A value equal to its budget passes. One that is not a number is over, since no comparison
    // with it holds.
    return value <= budget ? 0 : 1;
}
catch (const std::exception& error)
{
    // The same status as a figure over its budget, so a figure that cannot be measured fails the
    // whole run, yet those after it still get their turn.
    std::cerr << "hexleap-benchmark: " << figure.name << ": " << error.what() << '\n';
    return 1;
}

// Under valgrind, for a figure that is counted.
int Count(const Counted& counted, const std::string& folder)
try
{
    ShowOnlyErrors();
    return counted.Run(folder.c_str());
}
catch (const std::exception& error)
{
    std::cerr << "hexleap-benchmark: " << counted.name << ": " << error.what() << '\n';
    return 1;
}

// In a fresh run of this program: a mere fork would not be charged for the libraries' pages that loading touched.
bool Report(const Figure& figure, const Floor& floor)
{
    const auto program = Paths::ProgramFolder() / "hexleap-benchmark";
    std::vector<std::string> arguments{program, MeasureOption, std::string(figure.name)};
    // The order is a contract with Run, which reads these at places 2 to 6 of its arguments: four
    // numbers of the floor, then the slowdown. A new number has to be added in both, and to the
    // count that Run expects.
    for (const double number :
         {floor.firstFrameSeconds, floor.frameMilliseconds, floor.peakMebibytes, floor.fillMilliseconds, Slowdown()})
        arguments.push_back(std::to_string(number));
    return InChild([&] {
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // Returns only if the program could not be started; otherwise the new program's exit
        // status is the child's.
        return execv(program.c_str(), pointers.data());
    });
}

void PrintUsage()
{
    std::cout << "usage: hexleap-benchmark [--slower FRACTION] [NAME...]\n"
                 "Prints NAME VALUE BUDGET ok|over for each figure, and fails when one is over. --slower makes each\n"
                 "piece of measured work take that fraction longer, to show which figures notice. The figures:";
    for (const Figure* figure : Figure::All())
        std::cout << ' ' << figure->name;
    std::cout << '\n';
}

int Run(std::vector<std::string_view> names)
{
    // The whole text has to be a finite number: "0.3" is taken, "0.3x" and "inf" are not. strtod
    // reads up to a terminating zero, so the view must end where its string does, as those made
    // from argv do.
    const auto number = [](std::string_view text) {
        char* end = nullptr;
        const double value = std::strtod(text.data(), &end);
        return end == text.data() + text.size() && std::isfinite(value) ? std::optional(value) : std::nullopt;
    };
    // Seven are the option, the name, the floor's four numbers and the slowdown. With another
    // count or an unknown name this falls through, and the option is then turned down as a figure
    // that does not exist.
    if (names.size() == 7 && names[0] == MeasureOption && FindFigure(names[1]))
    {
        const auto at = [&](size_t place) { return number(names[place]).value_or(0); };
        SetSlowdown(at(6));
        return Measure(*FindFigure(names[1]), {at(2), at(3), at(4), at(5)});
    }
    if (names.size() == 4 && names[0] == CountOption && Counted::Find(names[1]))
    {
        SetSlowdown(number(names[3]).value_or(0));
        return Count(*Counted::Find(names[1]), std::string(names[2]));
    }
    if (names.size() >= 2 && names[0] == SlowerOption)
    {
        const std::optional<double> fraction = number(names[1]);
        if (!fraction || *fraction < 0 || *fraction > 10)
        {
            std::cerr << "hexleap-benchmark: --slower takes a fraction from 0 to 10, such as 0.3\n";
            return 2;
        }
        SetSlowdown(*fraction);
        // What is left is names alone, so the option counts only when it comes first.
        names.erase(names.begin(), names.begin() + 2);
    }

    std::vector<const Figure*> chosen;
    for (const std::string_view name : names)
    {
        if (name == "-h" || name == "--help")
        {
            PrintUsage();
            return 0;
        }
        // An unknown name puts a null in the list, but the run ends here before the list is used.
        // This comes ahead of the floor, so a misspelt name costs no waiting.
        if (!chosen.emplace_back(FindFigure(name)))
        {
            std::cerr << "hexleap-benchmark: there is no figure '" << name << "'; try --help\n";
            return 2;
        }
    }

    Floor floor;
    try
    {
        floor = MeasureFloor();
    }
    catch (const std::exception& error)
    {
        std::cerr << "hexleap-benchmark: the floor could not be measured: " << error.what() << '\n';
        return 1;
    }
    // The floor goes to the error stream, which leaves the standard output to the figures' lines.
    std::cerr.precision(3);
    std::cerr << "The floor: first frame " << floor.firstFrameSeconds << " s, frame " << floor.frameMilliseconds
              << " ms, peak " << floor.peakMebibytes << " MiB, filled frame " << floor.fillMilliseconds << " ms\n";

    bool allWithin = true;
    for (const Figure* figure : chosen.empty() ? Figure::All() : chosen)
        allWithin &= Report(*figure, floor);
    return allWithin ? 0 : 1;
}

} // namespace
} // namespace hexleap

int main(int argc, char** argv)
{
    return hexleap::Run({argv + 1, argv + argc});
}
