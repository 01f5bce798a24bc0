/*
 * Brings paths to forward slashes and creates directories from them.
 */
#include "framework/utility/PathUtils.h"

#include <algorithm>
#include <filesystem>

namespace hexleap
{

void PathUtils::MakeSureDirectoryExist(std::string_view path)
{
    const std::string directory = ToLinuxPath(path);
    std::error_code ignored; // the write that follows reports the failure
    // ToLinuxPath has run, so one separator is enough to look for: "a\b" is found as "a/b" and
    // both levels are made.
    if (directory.find('/') != directory.npos)
        std::filesystem::create_directories(directory, ignored);
}

std::string PathUtils::ToLinuxPath(std::string_view path)
{
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

} // namespace hexleap
