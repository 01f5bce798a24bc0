/*
 * Turns the local wall clock into the client's time stamps, and those into day and month numbers.
 */
#include "standin/Clock.h"

#include <chrono>
#include <ctime>

namespace hexleap::standin
{

namespace
{
constexpr int StampOrigin = 8 * 60 * 60;
constexpr int SecondsPerDay = 24 * 60 * 60;
} // namespace

Clock::Clock()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // At UTC+8 the two offsets cancel out.
    m_now = static_cast<double>(now + local.tm_gmtoff - StampOrigin);
}

int Clock::Day() const
{
    // Adding the origin back counts from local midnight, so the number changes at midnight and not
    // at 08:00.
    return static_cast<int>((m_now + StampOrigin) / SecondsPerDay);
}

int Clock::Month() const
{
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(Day()))};
    // December 2024 gives 24300 and January 2025 gives 24301.
    return static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month()));
}

} // namespace hexleap::standin
