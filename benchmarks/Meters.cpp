#include "Meters.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{

thread_local uint64_t t_allocations = 0;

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

double PercentileMilliseconds(int runs, double fraction, const std::function<void()>& work)
{
    std::vector<double> times(runs);
    for (double& milliseconds : times)
    {
        const double start = NowSeconds();
        work();
        milliseconds = (NowSeconds() - start) * 1000;
    }
    std::ranges::sort(times);
    return times[static_cast<size_t>(fraction * (runs - 1))];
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

} // namespace hexleap
