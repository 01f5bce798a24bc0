#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hexleap::pack
{

namespace fs = std::filesystem;

// A mistake in an asset, or a file that cannot be read or written. Its text begins with the file.
struct FileError : std::runtime_error
{
    FileError(const fs::path& file, const std::string& problem) : runtime_error(file.string() + ": " + problem) {}
};

// A file below one of the asset folders.
struct SourceFile
{
    fs::path file;
    fs::path relative;
    std::string bytes;

    // What the game asks for: the relative path without its extension.
    std::string AssetPath() const { return fs::path(relative).replace_extension().string(); }
};

// File contents by relative path.
using FileTree = std::map<std::string, std::string>;

std::string ReadBytes(const fs::path& file);

// Writes beside the target and renames, so that a running game or another packer never sees half a file.
void WriteBytes(const fs::path& file, std::string_view bytes);

// Every file below the folder but hidden ones and editors' backups, sorted by path.
std::vector<SourceFile> ReadSources(const fs::path& folder);

// Makes the folder hold exactly these files, and leaves alone those that are right already.
void Mirror(const fs::path& folder, const FileTree& files);

} // namespace hexleap::pack
