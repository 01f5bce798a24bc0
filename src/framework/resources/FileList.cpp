/*
 * Reads and writes lists of package files, found by short path, and checks the files on disk
 * against their entries. A list file that cannot be read gives an empty list.
 */
#include "framework/resources/FileList.h"

#include "engine/io/Files.h"
#include "framework/Log.h"
#include "framework/resources/ResourcePathConfig.h"
#include "framework/utility/Text.h"

namespace hexleap
{

FileList FileList::Parse(std::string_view text)
{
    FileList list;
    for (const std::string_view line : Utility::LinesUpToEmpty(text))
    {
        if (const auto entry = ResourceAb::Parse(line))
        {
            list.Put(*entry);
            continue;
        }
        // A bad line does not stop the parse; badLines tells the caller how many were left out.
        Log::Error("can't parse the:{0}", line);
        ++list.badLines;
    }
    return list;
}

FileList FileList::ReadPackaged()
{
    return Parse(Files::Read(ResourcePathConfig::GetPackagedFileListPath()).value_or(""));
}

FileList FileList::ReadLocal()
{
    FileList list;
    const std::string text = Files::Read(ResourcePathConfig::GetLocalFileListPath()).value_or("");
    for (const std::string_view line : Utility::Lines(text))
    {
        // Unlike Parse, this skips empty and unreadable lines without logging or counting them.
        if (const auto entry = line.empty() ? std::nullopt : ResourceAb::Parse(line))
            list.Put(*entry);
    }
    return list;
}

bool FileList::WriteLocal() const
{
    std::string text;
    for (const auto& [path, entry] : entries)
        text += entry.ToString() + '\n';
    const auto file = ResourcePathConfig::GetLocalFileListPath();
    // A file that already holds this text is not rewritten, and that counts as success.
    return Files::Read(file) == text || Files::Write(file, text);
}

const ResourceAb* FileList::Find(const std::string& shortPath) const
{
    const auto found = entries.find(shortPath);
    // The pointer leads into this list, so it must not outlive the list.
    return found != entries.end() ? &found->second : nullptr;
}

std::filesystem::path LocalPath(const ResourceAb& entry)
{
    return ResourcePathConfig::GetLocalAssetBunlePath() / entry.shortPath;
}

bool IsInstalled(const ResourceAb& entry)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(LocalPath(entry), error);
    // A missing file sets error and counts as not installed; otherwise an equal size is enough.
    return !error && std::cmp_equal(size, entry.size);
}

} // namespace hexleap
