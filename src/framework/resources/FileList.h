#pragma once

#include "framework/resources/ResourceAb.h"

#include <tsl/ordered_map.h>

#include <filesystem>

namespace hexleap
{

// A "filelist.txt": its entries by short path, in the order of the text.
struct FileList
{
    // A list that the build or the update server wrote. It ends at its first empty line.
    static FileList Parse(std::string_view text);
    // What ships with the program, and what the user's folder holds. Empty when there is no such file.
    static FileList ReadPackaged();
    static FileList ReadLocal();

    // A failure is logged.
    bool WriteLocal() const;

    // Replaces the entry of that path in its place, or adds it at the end.
    void Put(const ResourceAb& entry) { entries.insert_or_assign(entry.shortPath, entry); }
    const ResourceAb* Find(const std::string& shortPath) const;

    tsl::ordered_map<std::string, ResourceAb> entries;
    // The lines that did not parse; they were logged and skipped.
    int badLines = 0;
};

// Where the entry's file lies in the user's folder.
std::filesystem::path LocalPath(const ResourceAb& entry);
// Whether it is there, with the size that is listed.
bool IsInstalled(const ResourceAb& entry);

} // namespace hexleap
