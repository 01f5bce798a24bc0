#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files
{

// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

// Makes the folder, writes beside the target and renames, so the target is always whole. A failure is logged.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);

// Whether a path from outside stays below the folder it is joined to: not empty, not absolute, and without "..",
// backslashes or control characters.
bool IsSafeRelativePath(std::string_view path);

} // namespace engine::Files
