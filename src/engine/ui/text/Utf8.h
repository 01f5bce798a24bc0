#pragma once

#include <string>
#include <string_view>

namespace engine
{
inline constexpr char32_t ReplacementMark = U'\uFFFD';

// Malformed bytes become replacement marks.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
} // namespace engine
