#pragma once

#include "framework/Const.h"

#include <string>

namespace hexleap
{

// Minutes and seconds, in the game's format for timers.
inline std::string TimerText(int seconds)
{
    constexpr int SecondsPerMinute = 60;
    return Format(Const::Get().Text_TimerForm, seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

} // namespace hexleap
