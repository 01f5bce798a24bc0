/*
 * Turns the device's local clock, with or without the server's offset, into stamps and calendar
 * readings, and hands one-second callbacks to TimeManager. LocalClock supplies the time, and Stamp
 * and Reading convert it. Stamp subtracts StampOrigin, and GetDateTimeSeconds adds it back.
 */
#include "framework/utility/TimeStamps.h"

#include "engine/core/Time.h"
#include "framework/TimeManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace hexleap::Utility
{

namespace
{

using namespace std::chrono;

constexpr hours StampOrigin{8};

// The device's local clock, counted from its own 1970-01-01 00:00.
system_clock::duration LocalClock()
{
    const system_clock::time_point now = Time::WallClock();
    const std::time_t universal = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&universal, &local);
    // With the zone's offset added in, plain calendar arithmetic without any zone gives the local
    // reading.
    return now.time_since_epoch() + seconds(local.tm_gmtoff);
}

int Stamp(seconds clock)
{
    using Limits = std::numeric_limits<int>;
    // Clamped in 64 bits before narrowing, so a far-off clock sticks at the end of int instead of
    // wrapping.
    return static_cast<int>(std::clamp<int64_t>((clock - StampOrigin).count(), Limits::min(), Limits::max()));
}

DateTime Reading(seconds clock)
{
    // Floor, not truncation, keeps the time of day positive before 1970: -1 second reads
    // 1969-12-31 23:59:59.
    const year_month_day date{sys_days(floor<days>(clock))};
    const hh_mm_ss time{clock - floor<days>(clock)};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

seconds ServerOffset()
{
    return seconds(GetServerOffsetSeconds());
}

} // namespace

int GetDeviceStampSeconds()
{
    // Stamps round and dates floor: at 12:00:00.6 the stamp is that of 12:00:01, but the date
    // reads 12:00:00.
    return Stamp(round<seconds>(LocalClock()));
}

DateTime GetDeviceDate()
{
    return Reading(floor<seconds>(LocalClock()));
}

int GetNowStampSeconds()
{
    return Stamp(round<seconds>(LocalClock()) + ServerOffset());
}

DateTime GetNowDate()
{
    return Reading(floor<seconds>(LocalClock()) + ServerOffset());
}

int GetDateStampSeconds(int AddDay)
{
    // The day is cut off before the offset is added: with an offset of 30 the result is the
    // midnight's stamp plus 30.
    return Stamp(floor<days>(LocalClock()) + days(AddDay) + ServerOffset());
}

DateTime GetDateTimeSeconds(int64_t timeStamp)
{
    // A server's stamp may be anything; the calendar is not endless.
    constexpr int64_t Farthest = seconds(years(8000)).count();
    return Reading(StampOrigin + seconds(std::clamp(timeStamp, -Farthest, Farthest)));
}

int SecondCallBack(Callback<> callback)
{
    // The id returned is the one StopCallback takes.
    return TimeManager::Instance().AddSchedule(1, 1, std::move(callback));
}

void StopCallback(int id)
{
    TimeManager::Instance().RemoveSchedule(id);
}

} // namespace hexleap::Utility
