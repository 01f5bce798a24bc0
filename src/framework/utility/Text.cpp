/*
 * Cuts text into parts and lines, trims it and strips characters. Apart from Without, which
 * copies, the functions return views, so the caller's text must outlive the results.
 */
#include "framework/utility/Text.h"

#include <algorithm>

namespace hexleap::Utility
{

std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts empty)
{
    std::vector<std::string_view> parts;
    // With <=, a separator at the very end still yields its empty part: "a," gives "a" and "".
    for (std::size_t begin = 0; begin <= text.size();)
    {
        // Without a further separator the part ends at the text's end, and begin then passes it
        // and stops the loop.
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin || empty == EmptyParts::Keep)
            parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        // The carriage return goes first, so "\r\n" is one break, while "\n\r" makes two.
        if (text.starts_with('\r'))
            text.remove_prefix(1);
        if (text.starts_with('\n'))
            text.remove_prefix(1);
    }
    return lines;
}

std::vector<std::string_view> LinesUpToEmpty(std::string_view text)
{
    std::vector<std::string_view> lines = Lines(text);
    // Without an empty line, find gives the end and nothing is erased.
    lines.erase(std::ranges::find(lines, std::string_view()), lines.end());
    return lines;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    // For blank text npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::string Without(std::string_view text, std::string_view characters)
{
    std::string kept(text);
    std::erase_if(kept, [&](char c) { return characters.find(c) != characters.npos; });
    return kept;
}

} // namespace hexleap::Utility
