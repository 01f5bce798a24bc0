#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian numbers inside a byte string, whatever the host's own byte order. The bytes must already be there.
namespace hexleap::DataViewer
{
inline void WriteUshortLe(std::string& buf, std::size_t offset, std::uint16_t value)
{
    buf.at(offset) = static_cast<char>(value & 0xff);
    buf.at(offset + 1) = static_cast<char>(value >> 8);
}

inline void WriteUintLe(std::string& buf, std::size_t offset, std::uint32_t value)
{
    WriteUshortLe(buf, offset, static_cast<std::uint16_t>(value & 0xffff));
    WriteUshortLe(buf, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

inline void WriteBytes(std::string& dst, std::size_t offset, std::string_view value)
{
    dst.replace(offset, value.size(), value);
}

inline std::uint16_t ReadUshortLe(std::string_view data, std::size_t offset)
{
    const auto low = static_cast<std::uint8_t>(data.at(offset));
    const auto high = static_cast<std::uint8_t>(data.at(offset + 1));
    return static_cast<std::uint16_t>(low + 256 * high);
}
} // namespace hexleap::DataViewer
