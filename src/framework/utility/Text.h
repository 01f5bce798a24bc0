#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexleap::Utility
{

enum class EmptyParts
{
    Keep,
    Drop,
};

// The parts and lines point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
// A line ends with a line feed, a carriage return or both. A byte-order mark is skipped.
std::vector<std::string_view> Lines(std::string_view text);
std::vector<std::string_view> LinesUpToEmpty(std::string_view text);

std::string_view Trim(std::string_view text);
std::string Without(std::string_view text, std::string_view characters);

// A decimal number with an optional sign and surrounding blanks; nothing when the text is anything else or the number
// does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace hexleap::Utility
