/*
 * Holds the game's time in one Clock, which Advance moves and the other functions read; the date
 * is derived from the game time or taken from the device.
 */
#include "engine/core/Time.h"

#include "engine/core/Service.h"

#include <optional>

namespace engine::Time
{
namespace
{

using std::chrono::system_clock;

struct Clock
{
    float delta = 0;
    double now = 0;
    uint64_t frame = 0;
    std::optional<system_clock::time_point> wallAtZero;
};

system_clock::duration Elapsed()
{
    return std::chrono::round<system_clock::duration>(std::chrono::duration<double>(Now()));
}

} // namespace

float Delta()
{
    return Service<Clock>().delta;
}

double Now()
{
    return Service<Clock>().now;
}

uint64_t Frame()
{
    return Service<Clock>().frame;
}

system_clock::time_point WallClock()
{
    const auto& atZero = Service<Clock>().wallAtZero;
    return atZero ? *atZero + Elapsed() : system_clock::now();
}

void StepWallClockFrom(system_clock::time_point now)
{
    // Stores the date at game time zero: tied to 12:00:00 at 10 s, it holds 11:59:50, so at 15 s
    // WallClock gives 12:00:05.
    Service<Clock>().wallAtZero = now - Elapsed();
}

void Advance(float seconds)
{
    auto& clock = Service<Clock>();
    clock.delta = seconds;
    clock.now += seconds;
    ++clock.frame;
}

} // namespace engine::Time
