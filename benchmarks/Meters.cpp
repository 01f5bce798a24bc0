#include "Meters.h"

#include "engine/core/Console.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>

namespace
{

thread_local uint64_t t_allocations = 0;

double StatusMebibytes(const std::string& label)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == label && status >> kibibytes)
            return kibibytes / 1024;
    throw std::runtime_error("the system does not tell " + label);
}

} // namespace

[[gnu::noinline]] void* operator new(size_t size)
{
    ++t_allocations;
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept
{
    std::free(memory);
}

namespace hexleap
{

double NowSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Milliseconds(const std::function<void()>& work)
{
    const double start = NowSeconds();
    work();
    return (NowSeconds() - start) * 1000;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double PercentileMilliseconds(int runs, double fraction, const std::function<void()>& work)
{
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return Milliseconds(work); });
    return Percentile(std::move(times), fraction);
}

double ResidentMebibytes()
{
    return StatusMebibytes("VmRSS:");
}

double PeakMebibytes()
{
    return StatusMebibytes("VmHWM:");
}

uint64_t Allocations()
{
    return t_allocations;
}

bool InChild(const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

double MeasureInChild(const std::function<double()>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe can be opened");
    double value = 0;
    const bool measured = InChild([&] {
                              bool written = false;
                              engine::Console::Guard("A measurement", [&] {
                                  value = work();
                                  written = write(ends[1], &value, sizeof value) == sizeof value;
                              });
                              return written ? EXIT_SUCCESS : EXIT_FAILURE;
                          }) &&
                          read(ends[0], &value, sizeof value) == sizeof value;
    close(ends[0]);
    close(ends[1]);
    if (!measured)
        throw std::runtime_error("a measurement has failed");
    return value;
}

} // namespace hexleap
