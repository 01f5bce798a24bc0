/*
 * Provides the measuring tools of the benchmarks: time on the steady clock, an artificial
 * slowdown, reference arithmetic, percentiles, memory use from /proc, allocation counts and work
 * in forked children. Replacing the global operator new and delete, which affects the whole
 * program, is what makes allocations countable. Timed work goes through `Milliseconds`, where
 * `SlowDown` stretches it before the clock is read again. Results of `MeasureInChild` come back
 * through a pipe as raw doubles.
 */
#include "Meters.h"

#include "engine/core/Console.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <stdexcept>

namespace
{

// One counter for each thread, so that allocations on other threads do not show in a figure and no
// locking is needed.
thread_local uint64_t t_allocations = 0;
double g_slowdown = 0;

// Where the reference work's result goes, so that it is done.
volatile float g_kept = 0;

// Turns points by a matrix, as a frame's logic places vertices: arithmetic on data that stays in the core's own caches.
float TurnPoints(int count)
{
    constexpr int Points = 4096;
    // Filled on the first call, which therefore costs more than later ones. It takes 64 KiB, and
    // the points keep their turned values from call to call.
    static std::array<float, 4 * Points> points = [] {
        std::array<float, 4 * Points> all{};
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<float>(i % 97) / 97;
        return all;
    }();
    const std::array<float, 16> turn = {0.8f, 0.6f, 0, 0, -0.6f, 0.8f, 0, 0, 0, 0, 1, 0, 0.1f, 0.2f, 0.3f, 1};
    float sum = 0;
    for (int turned = 0; turned < count; ++turned)
    {
        // Wraps round the array: turn 5000 works on point 904, whose floats start at 3616.
        float* p = &points[4 * (turned % Points)];
        // Copied first, because the loop overwrites `p` while later rows still need the old
        // values.
        const float x = p[0], y = p[1], z = p[2], w = p[3];
        for (int row = 0; row < 4; ++row)
            p[row] = turn[row] * x + turn[4 + row] * y + turn[8 + row] * z + turn[12 + row] * w;
        // The matrix passes w through unchanged, and the initial values differ from 1, so this
        // gives the translation its full weight from the second pass on.
        p[3] = 1;
        sum += p[0] * p[1] - p[2];
    }
    return sum;
}

double StatusMebibytes(const std::string& label)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    // The label must include its colon, as it is compared with a whole word. The number after it
    // is in kibibytes, so 2048 gives 2.
    for (std::string word; status >> word;)
        if (word == label && status >> kibibytes)
            return kibibytes / 1024;
    throw std::runtime_error("the system does not tell " + label);
}

} // namespace

// The standard array form calls this one, so arrays are counted too; over-aligned types use other
// overloads. At least one byte is asked for, since `malloc(0)` may return null and look like a
// failure.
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

void SetSlowdown(double fraction)
{
    g_slowdown = fraction;
}

double Slowdown()
{
    return g_slowdown;
}

void SlowDown(double startSeconds)
{
    // With a fraction of 0.5, work that took 10 ms is followed by about 5 ms of spinning.
    const double end = NowSeconds() + g_slowdown * (NowSeconds() - startSeconds);
    while (NowSeconds() < end)
    {
    }
}

double Milliseconds(const std::function<void()>& work)
{
    const double start = NowSeconds();
    work();
    SlowDown(start);
    return (NowSeconds() - start) * 1000;
}

void CoreWork(int points)
{
    g_kept = TurnPoints(points);
}

// The position is rounded down and nothing is interpolated: the median of four values is the
// second smallest, and a fraction of 1 gives the greatest. The fraction must lie between 0 and 1.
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
    // `_exit` skips static destructors and does not flush stdio buffers copied from the parent,
    // which would otherwise be written twice.
    if (child == 0)
        _exit(work());
    int status = 0;
    // The status is 0 only after a normal exit with code 0, so death by a signal counts as
    // failure, as does a failed fork.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::vector<double> MeasureInChild(const std::function<std::vector<double>()>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe can be opened");
    const pid_t child = fork();
    if (child == 0)
    {
        close(ends[0]);
        bool written = false;
        engine::Console::Guard("A measurement", [&] {
            const std::vector<double> values = work();
            const auto bytes = static_cast<ssize_t>(values.size() * sizeof(double));
            // True only when the whole list went out in one write; a short write makes the exit
            // code a failure.
            written = write(ends[1], values.data(), bytes) == bytes;
        });
        _exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While this process held a writing end, the loop below would not meet the end of the data. It
    // also ends the loop at once when the fork failed.
    close(ends[1]);
    // Read to the end before waiting, since the values may not fit in the pipe.
    std::string bytes;
    std::array<char, 4096> some{};
    for (ssize_t count = 0; (count = read(ends[0], some.data(), some.size())) > 0;)
        bytes.append(some.data(), count);
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0 || bytes.size() % sizeof(double) != 0)
        throw std::runtime_error("a measurement has failed");
    std::vector<double> values(bytes.size() / sizeof(double));
    // Raw bytes suffice, since both sides are the same program and share one representation of a
    // double.
    std::memcpy(values.data(), bytes.data(), bytes.size());
    return values;
}

double MeasureInChild(const std::function<double()>& work)
{
    // The lambda returns a vector, which selects the other overload rather than calling this one
    // again.
    const std::vector<double> values = MeasureInChild([&] { return std::vector{work()}; });
    if (values.size() != 1)
        throw std::runtime_error("a measurement has failed");
    return values.front();
}

} // namespace hexleap
