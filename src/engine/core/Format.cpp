/*
 * Fills numbered placeholders in a pattern. FormatList finds the braces, Filled reads the index
 * and style between them, and Styled writes the value. An empty optional from either means the
 * placeholder was not understood; FormatList then copies the brace as ordinary text, so a bad
 * pattern shows up in the output instead of throwing.
 */
#include "engine/core/Format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace engine
{
namespace
{

// Halves go away from zero, as people expect of a displayed number.
std::string Fixed(const FormatArg& number, int decimals)
{
    // Integers skip the path through double, which would lose digits of large ones.
    if (number.kind == FormatArg::Kind::Integer)
        return std::to_string(number.integer) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
    const double unit = std::pow(10.0, decimals);
    // Rounding comes first because fmt alone would turn 2.5 into "2". Adding 0.0 turns a negative
    // zero into a plain one, so -0.4 without decimals prints "0".
    return fmt::format("{:.{}f}", std::round(number.real * unit) / unit + 0.0, decimals);
}

size_t FirstDigit(const std::string& number)
{
    return number.starts_with('-') ? 1 : 0;
}

// The sign does not count toward the width: -5 with "00" becomes "-05".
std::string Padded(std::string number, size_t width)
{
    const size_t digits = number.size() - FirstDigit(number);
    return digits < width ? number.insert(FirstDigit(number), width - digits, '0') : number;
}

std::string Grouped(std::string number)
{
    // Goes left from the decimal point, or from the end, in steps of three: "1234567.5" becomes
    // "1234,567.5", then "1,234,567.5". The bound keeps a comma from landing in front of the first
    // digit.
    for (size_t at = std::min(number.find('.'), number.size()); at > FirstDigit(number) + 3; at -= 3)
        number.insert(at - 3, 1, ',');
    return number;
}

std::optional<std::string> Styled(const FormatArg& arg, std::string_view style)
{
    // A text ignores its style, even an unknown one.
    if (arg.kind == FormatArg::Kind::Text)
        return std::string(arg.text);
    if (style.empty())
        return arg.kind == FormatArg::Kind::Integer ? std::to_string(arg.integer) : fmt::format("{:.7g}", arg.real);
    // The count of zeros is the width; a real number is rounded first, so 7.5 with "00" gives
    // "08".
    if (style.find_first_not_of('0') == std::string_view::npos)
        return Padded(Fixed(arg, 0), style.size());
    if (style.size() == 2 && style[0] == 'N' && style[1] >= '0' && style[1] <= '9')
        return Grouped(Fixed(arg, style[1] - '0'));
    return std::nullopt;
}

// `inner` is what stands between the braces.
std::optional<std::string> Filled(std::string_view inner, std::initializer_list<FormatArg> args)
{
    size_t index = 0;
    // For "0:N1" this reads 0 and leaves ":N1". Empty braces or a name have no leading number and
    // are refused.
    const auto [end, error] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
    const std::string_view rest = inner.substr(end - inner.data());
    if (error != std::errc{} || index >= args.size() || (!rest.empty() && rest[0] != ':'))
        return std::nullopt;
    return Styled(args.begin()[index], rest.empty() ? rest : rest.substr(1));
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args)
{
    std::string result;
    for (size_t at = 0; at < pattern.size(); ++at)
    {
        // Stops at either brace, so in "{ {0}" the first one is printed and the second still opens
        // a placeholder.
        const size_t close = pattern[at] == '{' ? pattern.find_first_of("{}", at + 1) : std::string_view::npos;
        const bool closed = close != std::string_view::npos && pattern[close] == '}';
        if (const auto filled = closed ? Filled(pattern.substr(at + 1, close - at - 1), args) : std::nullopt)
        {
            result += *filled;
            // The loop's own step then passes the closing brace. Filled text is not scanned again,
            // so braces within an argument stay as they are.
            at = close;
        }
        else
            result += pattern[at];
    }
    return result;
}

} // namespace engine
