/*
 * Reads and writes whole files and vets relative paths. Failures come back as an empty optional or
 * false, not as exceptions from the file system. Write goes through a draft that replaces the
 * target in one step.
 */
#include "engine/io/Files.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace engine::Files
{

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken fails here; an empty one gives an empty
    // string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool Write(const fs::path& file, std::string_view bytes)
{
    std::error_code error;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), error);

    // The process id keeps two running programs from writing the same draft.
    const fs::path draft = Format("{0}.{1}.tmp", file.string(), getpid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream before the rename.
    stream.close();
    if (stream)
        fs::rename(draft, file, error);
    else
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    if (!error)
        return true;

    Console::Error(Format("Cannot write {0}: {1}", file.string(), error.message()));
    fs::remove(draft, error);
    return false;
}

bool IsSafeRelativePath(std::string_view path)
{
    // Taken as unsigned, so that the bytes of UTF-8 letters are not negative and pass.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\x7f' || c == '\\'; };
    return !path.empty() && !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           std::ranges::none_of(path, isForbidden);
}

} // namespace engine::Files
