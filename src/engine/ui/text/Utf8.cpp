/*
 * Converts between UTF-8 and code points; decoding copies each valid stretch whole and puts one
 * mark for a bad byte together with the continuation bytes after it.
 */
#include "engine/ui/text/Utf8.h"

#include <iterator>
#include <utf8.h>

namespace engine
{
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codes;
    // No character takes less than a byte, so this is always enough.
    codes.reserve(text.size());
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    for (auto next = text.begin(); next != text.end();)
    {
        const auto invalid = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(codes));
        if (invalid == text.end())
            break;
        codes += ReplacementMark;
        next = invalid + 1;
        while (next != text.end() && isContinuation(*next))
            ++next;
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string bytes;
    // Nothing is checked here: the caller must pass valid code points.
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    return bytes;
}
} // namespace engine
