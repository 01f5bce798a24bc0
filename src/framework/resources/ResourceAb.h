#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexleap
{

// A line of a file list: one file of the package folder.
struct ResourceAb
{
    // Nothing, and logged, for a malformed line or a path that leaves the package folder.
    static std::optional<ResourceAb> Parse(std::string_view line);
    std::string ToString() const;

    friend bool operator==(const ResourceAb&, const ResourceAb&) = default;

    std::string shortPath; // below the package folder
    std::string name;
    std::string md5;
    uint32_t crc32 = 0;
    int64_t size = 0;
};

} // namespace hexleap
