#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine
{

// One value for a placeholder: a number, an enumerator (as its number), a truth value or a text.
struct FormatArg
{
    enum class Kind
    {
        Text,
        Integer,
        Real
    };

    FormatArg(std::string_view value) : text(value) {}
    FormatArg(const std::string& value) : text(value) {}
    FormatArg(const char* value) : text(value) {}
    template <std::same_as<bool> T>
    FormatArg(T value) : text(value ? "true" : "false")
    {
    }
    template <std::floating_point T>
    FormatArg(T value) : kind(Kind::Real), real(value)
    {
    }
    template <class T>
        requires((std::integral<T> || std::is_enum_v<T>) && !std::same_as<T, bool>)
    FormatArg(T value) : kind(Kind::Integer), integer(static_cast<int64_t>(value))
    {
    }

    Kind kind = Kind::Text;
    std::string_view text;
    int64_t integer = 0;
    double real = 0;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

// Fills "{0}" (a real number gets up to seven digits), "{0:00}" (padded with zeros) and "{0:N1}" (thousands grouped,
// that many decimals). A stray brace or a placeholder without an argument is printed as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatList(pattern, {FormatArg(args)...});
}

} // namespace engine
