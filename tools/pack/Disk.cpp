/*
 * Reads and writes whole files for the packer, gathers the sources below a folder, and brings an
 * output folder into line with a tree held in memory. Failures to read or write a file's bytes
 * become a FileError that names the file.
 */
#include "pack/Disk.h"

#include <algorithm>
#include <fstream>
#include <unistd.h>

namespace hexleap::pack
{

std::string ReadBytes(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that has become shorter since its size was taken fails here too, as a short read sets
    // the stream's fail bit.
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw FileError(file, "cannot be read");
    return bytes;
}

void WriteBytes(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    // The thread's number keeps two writers of one target from sharing a partial file. It lies in
    // the target's own folder because a rename cannot cross file systems.
    const fs::path partial = file.string() + ".part" + std::to_string(gettid());
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows before the rename and the old file
    // stays.
    stream.close();
    if (!stream)
        throw FileError(file, "cannot be written");
    fs::rename(partial, file);
}

std::vector<SourceFile> ReadSources(const fs::path& folder)
{
    std::vector<SourceFile> sources;
    if (!fs::is_directory(folder))
        return sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~'))
            sources.push_back({entry.path(), entry.path().lexically_relative(folder), ReadBytes(entry.path())});
    }
    // The iterator's order is unspecified, and the output should not depend on it.
    std::ranges::sort(sources, {}, &SourceFile::relative);
    return sources;
}

void Mirror(const fs::path& folder, const FileTree& files)
{
    fs::create_directories(folder);
    // Listed in full before anything is removed, since it is unspecified what an iterator sees of
    // changes during its walk.
    std::vector<fs::path> present(fs::recursive_directory_iterator(folder), {});
    // So that a folder comes after what it holds.
    std::ranges::reverse(present);
    for (const fs::path& path : present)
    {
        if (fs::is_directory(path) ? fs::is_empty(path) : !files.contains(path.lexically_relative(folder).string()))
            fs::remove(path);
    }
    for (const auto& [relative, bytes] : files)
    {
        const fs::path file = folder / relative;
        if (!fs::exists(file) || ReadBytes(file) != bytes)
            WriteBytes(file, bytes);
    }
}

} // namespace hexleap::pack
