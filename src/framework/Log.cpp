/*
 * Filters log lines by a level mask, formats those that pass and hands them to the console. Both
 * DebugColor overloads wrap their text in a color tag and go through Debug, so the same mask
 * applies to them.
 */
#include "framework/Log.h"

#include "engine/core/Console.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace hexleap
{

namespace
{

std::atomic<LogLevel> g_level = LogLevel::All;

} // namespace

LogLevel Log::Level()
{
    return g_level;
}

void Log::SetLogLevel(LogLevel level)
{
    g_level = level;
}

bool Log::GetEnable(int hasLevel)
{
    // All the bits asked for must be set: a mask of 0x1100 holds 0x100 but not 0x110.
    return (static_cast<int>(Level()) & hasLevel) == hasLevel;
}

void Log::DebugColor(std::string_view str, LogColor logColor)
{
    // In the order of LogColor, whose value is the index.
    constexpr std::array Names = {"white", "red",   "blue",    "green", "yellow",
                                  "cyan",  "black", "magenta", "gray",  "grey"};
    Debug(" <color={0}>{1}</color>", Names.at(static_cast<size_t>(logColor)), str);
}

void Log::DebugColor(std::string_view str, Color color)
{
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b})
    {
        // The clamp keeps both digits inside the table. A channel of 0.5 gives 127.5, rounded to
        // 128, which is written as 80.
        const auto byte = static_cast<size_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        hex += {Digits[byte / 16], Digits[byte % 16]};
    }
    Debug(" <color=#{0}>{1}</color>", hex, str);
}

void Log::Write(LogLevel level, std::string_view format, std::initializer_list<FormatArg> args)
{
    if (!GetEnable(static_cast<int>(level)))
        return;
    // Without arguments the text is taken as it is, so braces in it are not read as placeholders.
    const std::string line = args.size() == 0 ? std::string(format) : FormatList(format, args);
    if (level == LogLevel::Error)
        Console::Error(line);
    else if (level == LogLevel::Warn)
        Console::Warning(line);
    else
        Console::Info(line);
}

} // namespace hexleap
