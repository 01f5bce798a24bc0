#pragma once

#include <string>
#include <string_view>

namespace hexleap
{

// Helpers for file paths.
struct PathUtils
{
    // Creates the directory and those above it. A path of a single part is left alone.
    static void MakeSureDirectoryExist(std::string_view path);
    static std::string ToLinuxPath(std::string_view path);
};

} // namespace hexleap
