/*
 * Converts version text to its numbers and back.
 */
#include "framework/resources/Version.h"

#include "framework/utility/Text.h"

#include <algorithm>

namespace hexleap
{

std::optional<Version> Version::Parse(std::string_view text)
{
    std::vector<int> numbers;
    // A part that is no number becomes -1 and is rejected below together with negative numbers.
    for (const std::string_view part : Utility::Split(text, '.'))
        numbers.push_back(Utility::ParseNumber<int>(part).value_or(-1));
    // A release without a build gets build 0.
    if (numbers.size() == 3)
        numbers.push_back(0);
    // The count is tested first, because min needs at least one element.
    if (numbers.size() != 4 || std::ranges::min(numbers) < 0)
        return std::nullopt;
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::Release() const
{
    return std::to_string(bigVersion) + '.' + std::to_string(midVersion) + '.' + std::to_string(smallVersion);
}

std::string Version::ToString() const
{
    return Release() + '.' + std::to_string(buildID);
}

} // namespace hexleap
