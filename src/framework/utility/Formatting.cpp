/*
 * Turns durations and large numbers into short display text. Each function picks a unit by the
 * size of the value, scales it and has Format fill a pattern; the time and 万/亿 patterns come from
 * Const::TEXT.
 */
#include "framework/utility/Formatting.h"

#include "framework/Const.h"

#include <cmath>

namespace hexleap::Utility
{

std::string GetFormatTimeString(float seconds)
{
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    const int64_t whole = std::llround(std::floor(seconds));
    // For 3725 seconds: 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes, 3725 % 60 = 5 seconds.
    if (whole > Hour)
        return Format(Const::TEXT::Utility_Hour_min_sec, whole / Hour, whole % Hour / Minute, whole % Minute);
    if (whole > Minute)
        return Format(Const::TEXT::Utility_Min_sec, whole / Minute, whole % Minute);
    return Format(Const::TEXT::Utility_Sec, whole);
}

std::string FormatNumPowFourOrEight(float value)
{
    constexpr double PowFour = 1e4;
    constexpr double PowEight = 1e8;
    if (value < PowFour)
        return Format("{0}", value);

    const bool large = value >= PowEight;
    // Rounds to three decimals, then cuts to four digits and a point: 123456 gives 12.346, then
    // "12.34".
    std::string digits = Format("{0}", std::round(value / (large ? PowEight : PowFour) * 1000) / 1000);
    digits = digits.substr(0, digits.find('.') == digits.npos ? 4 : 5);
    // 12345678 is cut to "1234.", which must not keep its point.
    if (digits.ends_with('.'))
        digits.pop_back();
    return Format(large ? Const::TEXT::Utility_Ten_PowEight : Const::TEXT::Utility_Ten_PowFour, digits);
}

std::string GetShowRoundString(int num, float value, bool isAddSuffix)
{
    constexpr float Thousand = 1e3f;
    constexpr float Million = 1e6f;
    const auto [unit, suffix] = value > Million    ? std::pair(Million, "M")
                                : value > Thousand ? std::pair(Thousand, "K")
                                                   : std::pair(1.0f, "");
    value /= unit;
    // Tested after scaling: 2000 shows "2K", while 2500 with `num` 2 shows "2.50K". Any `num`
    // other than 2 or 3 gives one decimal.
    const char* pattern = value == std::floor(value) ? "{0}" : num == 3 ? "{0:N3}" : num == 2 ? "{0:N2}" : "{0:N1}";
    return Format(pattern, value) + (isAddSuffix ? suffix : "");
}

} // namespace hexleap::Utility
