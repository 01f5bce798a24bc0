/*
 * Declares the logging front end: small templates that turn arguments of different types into one
 * list for a single Write. The nested Thread class takes a second path, where finished lines wait
 * in a queue and enter the normal path when drained.
 */
#pragma once

#include "framework/Prelude.h"

#include <string_view>

namespace hexleap
{

// Each level has a bit of its own, so levels can be joined into a mask: 0x1100 lets through Warn
// and Error alone. All must hold the bits of every level.
enum class LogLevel
{
    None = 0,
    Info = 0x1,
    Debug = 0x10,
    Warn = 0x100,
    Error = 0x1000,
    All = 0x1111,
};

// DebugColor uses the value as an index into its list of names, so a new color needs its name at
// the same place there.
enum class LogColor
{
    white,
    red,
    blue,
    green,
    yellow,
    cyan,
    black,
    magenta,
    gray,
    grey,
};

// Console lines behind a level mask: Log::Debug("座位号:{0}", seat). Any thread may write, with or without a World.
class Log
{
public:
    static LogLevel Level();
    static void SetLogLevel(LogLevel level);
    static bool GetEnable(int hasLevel);

    template <class... Args>
    static void Info(std::string_view format, const Args&... args)
    {
        // The list lives until the end of this call, and Write uses it before returning.
        Write(LogLevel::Info, format, {FormatArg(args)...});
    }
    template <class... Args>
    static void Debug(std::string_view format, const Args&... args)
    {
        Write(LogLevel::Debug, format, {FormatArg(args)...});
    }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args)
    {
        Write(LogLevel::Warn, format, {FormatArg(args)...});
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args)
    {
        Write(LogLevel::Error, format, {FormatArg(args)...});
    }

    static void DebugColor(std::string_view str, LogColor logColor);
    static void DebugColor(std::string_view str, Color color);

    // Keeps another thread's lines, each with the stack that it came from, until they are drained.
    class Thread
    {
    public:
        template <class... Args>
        static void Info(std::string_view format, const Args&... args)
        {
            // Formatted at once, whatever the mask says, so the arguments need not outlive the
            // call. The mask is tested when the line is drained.
            Queue(LogLevel::Info, Format(format, args...));
        }
        template <class... Args>
        static void Warning(std::string_view format, const Args&... args)
        {
            Queue(LogLevel::Warn, Format(format, args...));
        }
        template <class... Args>
        static void Error(std::string_view format, const Args&... args)
        {
            Queue(LogLevel::Error, Format(format, args...));
        }
        static void Drain();

    private:
        static void Queue(LogLevel level, std::string_view text);
    };

private:
    static void Write(LogLevel level, std::string_view format, std::initializer_list<FormatArg> args);
};

} // namespace hexleap
