#include "framework/resources/ResourceUnzip.h"

#include "engine/io/Files.h"
#include "framework/Log.h"
#include "framework/resources/FileList.h"
#include "framework/resources/InstalledVersion.h"
#include "framework/resources/ResourcePathConfig.h"

#include <cmath>
#include <set>

namespace hexleap
{

namespace
{

// Puts into the local list the packaged entries that must be copied, and gives their paths.
std::set<std::string> MergePackaged(FileList& list)
{
    const bool keepDownloads = InstalledVersion::IsAheadOfProgram();
    std::set<std::string> needCopy;
    for (const auto& [path, packaged] : FileList::ReadPackaged().entries)
    {
        const ResourceAb* local = list.Find(path);
        if (local && (keepDownloads || *local == packaged) && IsInstalled(*local))
            continue;
        list.Put(packaged);
        needCopy.insert(path);
    }
    return needCopy;
}

bool CopyPackaged(const ResourceAb& entry)
{
    const auto source = ResourcePathConfig::GetPackagedAssetBunlePath() / entry.shortPath;
    const auto bytes = Files::Read(source);
    if (!bytes)
        Log::Error("The packaged file {0} cannot be read", source.string());
    return bytes && Files::Write(LocalPath(entry), *bytes);
}

} // namespace

void ResourceUnzip::Init(Callback<> unzipComplete, ProgressCallback loading)
{
    onUnzipComplete = std::move(unzipComplete);
    loadingAction = std::move(loading);
    if (!m_copy.IsRunning())
        m_copy = StartRoutine(CopyToLocal());
}

// The list is written last, so a copy that is cut short is made again by the next start.
Routine ResourceUnzip::CopyToLocal()
{
    co_await NextFrame;
    FileList wanted = FileList::ReadLocal();
    const std::set<std::string> needCopy = MergePackaged(wanted);
    Log::Debug("{0}", ResourcePathConfig::GetLocalFileListPath().string());

    FileList held;
    int done = 0;
    for (const auto& [path, entry] : wanted.entries)
    {
        ++done;
        if (!needCopy.contains(path))
            held.Put(entry);
        else if (CopyPackaged(entry))
        {
            held.Put(entry);
            Report(done, static_cast<int>(wanted.entries.size()));
            co_await NextFrame;
        }
    }
    held.WriteLocal();

    // Gone before the completion runs, so that a copy asked for from there gets a copier of its own.
    const Callback<> completed = std::move(onUnzipComplete);
    GetNode().DestroyNow();
    if (completed)
        completed();
}

void ResourceUnzip::Report(int done, int count) const
{
    if (!loadingAction)
        return;
    const double percent = std::nearbyint(10000.0 * done / count) / 100;
    loadingAction(static_cast<float>(done) / static_cast<float>(count), "正在解压资源文件...", Format("{0}%", percent));
}

} // namespace hexleap
