#pragma once

#include <cstddef>
#include <string_view>

namespace hexleap::standin
{

// Whether a name from outside is valid UTF-8 without blanks, control characters or the brackets of colour tags.
bool IsPlainName(std::string_view name);

// In characters. Only for a plain name.
std::size_t NameLength(std::string_view name);

} // namespace hexleap::standin
