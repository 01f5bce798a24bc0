#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexleap::Utility
{

// Texts are UTF-8 throughout, so a text and its bytes are the same thing. None of these needs a World.

// 32 lower-case hexadecimal digits.
std::string MD5Encrypt(std::string_view bytes);
// CRC-32/MPEG-2.
std::uint32_t EncryptCRC32(std::string_view bytes);

std::string EncodeBase64(std::string_view bytes);
// Nothing when `code` is not Base64. White space is skipped.
std::optional<std::string> DecodeBase64(std::string_view code);

// DES-CBC over UTF-16LE, written as Base64. The four characters of `key` (Settings::des_key) give both the key and the
// initialisation vector. On any failure `str` comes back unchanged.
std::string EncryptDes(std::string_view str, std::string_view key);
std::string DecryptDes(std::string_view str, std::string_view key);

} // namespace hexleap::Utility
