/*
 * Counts the instructions of named pieces of work by running the benchmark program a second time
 * under callgrind. In the ordinary process, `Count` makes a temporary folder, starts valgrind in a
 * child with the work's name, the folder and the slowdown, and reads the resulting numbers from a
 * file in that folder. In the process under valgrind, `Run` does the work and writes that file,
 * while `Instructions` brackets each piece with collection, asks for a dump and parses its total.
 * The folder, the dump number and the instrumentation state are shared by these steps, so `Run`
 * must set the folder before anything is counted.
 */
#include "Counts.h"

#include "Meters.h"

#include "engine/core/Format.h"
#include "engine/io/Paths.h"

#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace hexleap
{
namespace
{

constexpr const char* Valgrind = "valgrind";
constexpr const char* ValuesFile = "values";
// Enough points of the reference arithmetic that their count per point is exact to a few digits.
constexpr int CalibrationPoints = 1 << 16;

std::filesystem::path g_folder;
// Goes up once for each dump asked for, in step with the number that callgrind puts in the file's
// name. A dump requested anywhere but in `Dumped` would put the two out of step.
int g_dumps = 0;
bool g_instrumented = false;

// Built on first use, because `Counted` objects at namespace scope register themselves before
// main, in an order between source files that the language leaves open.
std::vector<const Counted*>& AllCounted()
{
    static std::vector<const Counted*> all;
    return all;
}

bool IsOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty())
    {
        // With "/usr/bin:/bin" the first colon is at 8, so "/usr/bin" is tried and 9 characters
        // go. "/bin" then has no colon, the end becomes its size, and the removal is clamped to
        // what is left.
        const size_t end = std::min(folders.find(':'), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, end)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

// Callgrind writes each thread's counts since the last dump to a file of their own; the game's thread is the first.
// The file's totals are what it lists. Its summary is not read: after instrumentation was switched off and on again,
// callgrind takes it from counts that were cleared meanwhile.
double Dumped()
{
    CALLGRIND_DUMP_STATS;
    // In process 4242 the first dump is looked for as callgrind.4242.1-01, which fits the
    // `callgrind.%p` pattern that `Count` passes.
    const std::filesystem::path file = g_folder / engine::Format("callgrind.{0}.{1}-01", getpid(), ++g_dumps);
    std::ifstream dump(file);
    // Stays negative when the file is missing or has no totals line, so that a true count of 0 is
    // still accepted.
    double count = -1;
    constexpr std::string_view Totals = "totals:";
    for (std::string line; std::getline(dump, line);)
        if (line.starts_with(Totals))
            count = std::strtod(line.c_str() + Totals.size(), nullptr);
    dump.close();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (count < 0)
        throw std::runtime_error("callgrind wrote no count to " + file.string());
    return count;
}

// Counts only this thread, and stops counting when `work` throws.
double Collected(const std::function<void()>& work)
{
    // The request flips collection rather than setting it, so the two calls must pair up. A copy
    // would flip it once more, and a `Collected` nested in another would switch the outer one off.
    struct Collecting
    {
        Collecting() { CALLGRIND_TOGGLE_COLLECT; }
        ~Collecting() { CALLGRIND_TOGGLE_COLLECT; }
        Collecting(const Collecting&) = delete;
        Collecting& operator=(const Collecting&) = delete;
    };
    if (!g_instrumented)
    {
        CALLGRIND_START_INSTRUMENTATION;
        g_instrumented = true;
    }
    {
        // The block ends before `Dumped` is called, so that reading and parsing the dump is not
        // collected.
        const Collecting collecting;
        work();
    }
    return Dumped();
}

// Calibrates once and keeps the result. The calibration is itself a `Collected` call with a dump,
// so it must not first happen inside counted work.
double InstructionsPerPoint()
{
    static const double perPoint = [] {
        // The first call also lays out the points.
        CoreWork(1);
        return Collected([] { CoreWork(CalibrationPoints); }) / CalibrationPoints;
    }();
    return perPoint;
}

} // namespace

Counted::Counted(std::string_view workName, Work countedWork) : name(workName), work(countedWork)
{
    // The list keeps this address and `name` is only a view, so the object and the text behind it
    // must outlive every lookup.
    AllCounted().push_back(this);
}

const Counted* Counted::Find(std::string_view name)
{
    const auto found = std::ranges::find(AllCounted(), name, &Counted::name);
    return found == AllCounted().end() ? nullptr : *found;
}

std::vector<double> Counted::Count() const
{
    if (!IsOnPath(Valgrind))
        throw std::runtime_error("valgrind is not installed, and this figure is counted by it");
    const auto program = engine::Paths::ProgramFolder() / "hexleap-benchmark";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / engine::Format("hexleap-count-{0}", getpid());
    std::error_code ignored;
    // A folder left by an earlier process with the same id would make `create_directory` return
    // false.
    std::filesystem::remove_all(folder, ignored);
    if (!std::filesystem::create_directory(folder))
        throw std::runtime_error(folder.string() + " cannot be made");

    // Nothing is counted until the work asks, and then only on the thread that asks.
    std::vector<std::string> arguments{Valgrind,
                                       "--quiet",
                                       "--tool=callgrind",
                                       "--instr-atstart=no",
                                       "--collect-atstart=no",
                                       "--separate-threads=yes",
                                       "--callgrind-out-file=" + (folder / "callgrind.%p").string(),
                                       program,
                                       "--count",
                                       std::string(name),
                                       folder,
                                       std::to_string(Slowdown())};
    // `execvp` returns only when it fails, and its -1 then becomes a non-zero exit code, which
    // makes `ran` false.
    const bool ran = InChild([&] {
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        return execvp(Valgrind, pointers.data());
    });

    std::vector<double> values;
    std::ifstream written(folder / ValuesFile);
    for (double value = 0; written >> value;)
        values.push_back(value);
    written.close();
    // Removed before the check below, so that a failed run leaves no folder behind either.
    std::filesystem::remove_all(folder, ignored);
    if (!ran || values.empty())
        throw std::runtime_error("valgrind could not count it");
    return values;
}

int Counted::Run(const char* folder) const
{
    if (!IsCounting())
        throw std::runtime_error("this runs only under valgrind");
    g_folder = folder;
    const std::vector<double> values = work();
    std::ofstream written(g_folder / ValuesFile);
    // Seventeen significant digits bring a double back unchanged when `Count` reads it.
    written.precision(17);
    for (const double value : values)
        written << value << '\n';
    // Flushing here lets a failed write reach the exit code, where the destructor would lose it.
    return written.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}

double Instructions(const std::function<void()>& work)
{
    const double count = Collected(work);
    if (Slowdown() == 0)
        return count;
    // At a slowdown of 0.5, a count of 3,000,000 and 30 instructions a point, this adds 50,000
    // points. The cap of 1e9 keeps the number within an int.
    const double points = std::ceil(Slowdown() * count / InstructionsPerPoint());
    return count + Collected([&] { CoreWork(static_cast<int>(std::min(points, 1e9))); });
}

void PauseCounting()
{
    if (!g_instrumented)
        return;
    CALLGRIND_STOP_INSTRUMENTATION;
    g_instrumented = false;
}

bool IsCounting()
{
    return RUNNING_ON_VALGRIND != 0;
}

} // namespace hexleap
