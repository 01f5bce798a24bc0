#include "framework/resources/StagedUpdate.h"

#include "engine/io/Files.h"
#include "framework/Log.h"
#include "framework/resources/FileList.h"
#include "framework/utility/Encoding.h"

#include <algorithm>
#include <cctype>

namespace hexleap
{

namespace
{

bool Matches(const ResourceAb& entry, std::string_view bytes)
{
    const auto sameDigit = [](unsigned char listed, char digit) { return std::tolower(listed) == digit; };
    return std::ssize(bytes) == entry.size && std::ranges::equal(entry.md5, Utility::MD5Encrypt(bytes), sameDigit);
}

} // namespace

StagedUpdate::~StagedUpdate()
{
    std::error_code ignored;
    for (const auto& [entry, staged] : m_files)
        std::filesystem::remove(staged, ignored);
}

bool StagedUpdate::Add(const ResourceAb& entry, std::string_view bytes)
{
    if (!Matches(entry, bytes))
    {
        Log::Error("The download of {0} does not match the file list", entry.shortPath);
        return false;
    }
    // Found out now, while nothing has been replaced: no file can be renamed over a folder.
    if (std::error_code ignored; std::filesystem::is_directory(LocalPath(entry), ignored))
    {
        Log::Error("The file list names a folder: {0}", entry.shortPath);
        return false;
    }
    m_files.push_back({entry, LocalPath(entry) += ".download"});
    return Files::Write(m_files.back().staged, bytes);
}

bool StagedUpdate::Install() const
{
    // The files are unlisted while they change, so that the next start repairs an installation that was cut short.
    FileList list = FileList::ReadLocal();
    FileList untouched = list;
    for (const auto& [entry, staged] : m_files)
        untouched.entries.erase(entry.shortPath);
    if (!untouched.WriteLocal())
        return false;

    for (const auto& [entry, staged] : m_files)
    {
        std::error_code error;
        std::filesystem::rename(staged, LocalPath(entry), error);
        if (error)
        {
            Log::Error("{0} cannot be installed: {1}", entry.shortPath, error.message());
            return false;
        }
        list.Put(entry);
    }
    return list.WriteLocal();
}

} // namespace hexleap
