#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace hexleap
{

// The version of the application and its packages: three or four numbers joined by dots.
struct Version
{
    static std::optional<Version> Parse(std::string_view text);

    // "1.2.3": the application. Hot updates change only the build.
    std::string Release() const;
    // "1.2.3.4"
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

    int bigVersion = 0;
    int midVersion = 0;
    int smallVersion = 0;
    int buildID = 0;
};

} // namespace hexleap
