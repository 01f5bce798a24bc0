#pragma once

#include <string>

namespace hexleap::Utility
{

// "45秒", "2分5秒" or "1时2分5秒". Exactly a minute or an hour still takes the shorter form.
std::string GetFormatTimeString(float seconds);
// "9999", "1.234万" or "12.34亿".
std::string FormatNumPowFourOrEight(float value);
inline std::string GetFormatCoin(double money)
{
    return FormatNumPowFourOrEight(static_cast<float>(money));
}
// Above a thousand in K, above a million in M; unless it is whole, with `num` decimals (1 to 3).
std::string GetShowRoundString(int num, float value, bool isAddSuffix);

} // namespace hexleap::Utility
