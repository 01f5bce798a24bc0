/*
 * Checks names that come from outside and counts their characters.
 */
#include "standin/Names.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace hexleap::standin
{

bool IsPlainName(std::string_view name)
{
    // Bytes are compared unsigned, so those of multi-byte characters lie above the barred range
    // and pass.
    const auto isBarred = [](unsigned char c) { return c <= ' ' || c == 0x7f || c == '<' || c == '>'; };
    return !name.empty() && utf8::is_valid(name.begin(), name.end()) && std::ranges::none_of(name, isBarred);
}

std::size_t NameLength(std::string_view name)
{
    return static_cast<std::size_t>(utf8::distance(name.begin(), name.end()));
}

} // namespace hexleap::standin
