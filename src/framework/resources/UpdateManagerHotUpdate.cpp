/*
 * Finds, offers and installs a hot update. _LoadVersionList picks the target build and fetches its
 * file list, _CompareFileList collects the differing entries in updateList, and the offer then
 * waits for OnClickUpdate, which hands them to _UpdateResource. Whether the search ends without an
 * offer or the download ends in success or failure, control goes to ResourceUpdateComplete, so
 * start-up continues. m_target has to be set before VersionFolder or UpdateApkVer is called, since
 * both read it.
 */
#include "framework/resources/UpdateManager.h"

#include "engine/io/Web.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "framework/resources/FileList.h"
#include "framework/resources/InstalledVersion.h"
#include "framework/resources/ResourcePathConfig.h"
#include "framework/resources/StagedUpdate.h"
#include "framework/utility/Text.h"

#include <algorithm>

namespace hexleap
{

namespace
{

// Keeps the sum of a list's sizes far from overflowing, whatever the server claims.
constexpr int64_t LargestTotal = int64_t{1} << 40;

// Leaves `body` empty, and logs, when the request fails. The caller awaits it, so `body` outlives it.
Routine Fetch(std::string url, std::optional<std::string>* body)
{
    const WebCall call(WebRequest::Get(url));
    co_await call.Wait();
    // Cleared first because _LoadVersionList passes the same variable twice: after a failed second
    // request, the old version list would otherwise be parsed as a file list.
    body->reset();
    if (call.Reply().Ok())
        *body = call.Reply().body;
    else
        Log::Error("The update request {0} failed: {1}", url, call.Reply().error);
}

// The first listed build of the same release; `current` when there is none.
Version FindTarget(std::string_view versionList, const Version& current)
{
    for (const std::string_view line : Utility::LinesUpToEmpty(versionList))
    {
        if (const auto listed = Version::Parse(line); listed && listed->Release() == current.Release())
            return *listed;
    }
    return current;
}

// Starts from the packaged list and puts on top the local entries that IsInstalled accepts. A path
// whose local entry is rejected falls back to its packaged entry, or counts as absent, and so can
// be downloaded again.
FileList ReadInstalled()
{
    Log::Info("开始读取StreamingAssets目录下文件:{0}", ResourcePathConfig::GetPackagedFileListPath().string());
    FileList installed = FileList::ReadPackaged();
    Log::Info("开始读取Hot目录下文件");
    const auto hotDirFilePath = ResourcePathConfig::GetLocalFileListPath();
    if (std::error_code ignored; std::filesystem::exists(hotDirFilePath, ignored))
        Log::Info("开始读取Hot目录下文件:{0}", hotDirFilePath.string());
    for (const auto& [path, entry] : FileList::ReadLocal().entries)
        if (IsInstalled(entry))
            installed.Put(entry);
    Log::Info("读取完毕");
    return installed;
}

} // namespace

Routine UpdateManager::_LoadVersionList()
{
    const std::string& listUrl = Settings::Get().update_version_list;
    Log::Debug("开始下载版本控制文件:{0}", listUrl);
    std::optional<std::string> text;
    co_await Fetch(listUrl, &text);
    if (text)
    {
        Log::Debug("版本控制文件下载成功");
        Log::Debug("版本控制文件内容:{0}", *text);
    }

    // An installed version that cannot be parsed counts as 0.0.0.0. A failed download brings no
    // version line, so the target is then the current version and the search ends at the
    // comparison below.
    const Version current = Version::Parse(saveApkVer).value_or(Version());
    Log::Debug("当前version:{0}", current.Release());
    m_target = FindTarget(text.value_or(""), current);
    Log::Debug("解析控制文件成功：得->{0}", m_target.ToString());
    Log::Debug("当前BuildID:{0},线上BuildID:{1}", current.buildID, m_target.buildID);
    // Comparing the builds is enough, as FindTarget only returns versions of the same release.
    if (current.buildID >= m_target.buildID)
    {
        ResourceUpdateComplete();
        co_return;
    }

    const std::string fileListUrl = VersionFolder() + ResourcePathConfig::FILELIST_TXT;
    Log::Debug("开始请求filelist.txt:{0}", fileListUrl);
    co_await Fetch(fileListUrl, &text);
    if (!text)
    {
        ResourceUpdateComplete();
        co_return;
    }
    Log::Debug("开始请求filelist.txt成功");
    _CompareFileList(FileList::Parse(*text));
}

void UpdateManager::_CompareFileList(const FileList& online)
{
    // Following only a part of the list would leave a mixture of two versions under the newer one's number.
    if (online.badLines > 0 || online.entries.empty())
    {
        Log::Error("The update's file list is damaged");
        ResourceUpdateComplete();
        return;
    }

    Log::Debug("开始比较两个filelist文件的差异");
    const FileList installed = ReadInstalled();
    int64_t totalBytes = 0;
    for (const auto& [path, entry] : online.entries)
    {
        // The MD5 alone decides whether a file is current. Paths that only the installed list
        // holds are not looked at.
        if (const ResourceAb* have = installed.Find(path); have && have->md5 == entry.md5)
            continue;
        updateList.push_back(entry);
        // Each size is brought into the range 0 to 2^40 before it is added, and the sum is capped
        // again, so no step exceeds 2^41. Sizes of -5 and 1000 add up to 1000.
        totalBytes = std::min(totalBytes + std::clamp<int64_t>(entry.size, 0, LargestTotal), LargestTotal);
    }

    if (IsOfferingUpdate())
    {
        OfferUpdate(totalBytes);
        return;
    }
    // Every listed file is already there, so only the recorded version has to move on to the
    // target.
    UpdateApkVer();
    ResourceUpdateComplete();
}

void UpdateManager::OnClickUpdate()
{
    // The exchange empties updateList before the routine starts, so a second click finds no offer
    // and does not start a second download.
    if (IsOfferingUpdate())
        StartRoutine(_UpdateResource(std::exchange(updateList, {})));
}

// The list is taken by value, so that it lives in the coroutine across its waits.
Routine UpdateManager::_UpdateResource(std::vector<ResourceAb> downloads)
{
    const std::string title = "开始更新";
    proccess(0, title, "");
    co_await NextFrame;
    ShowVersion(saveApkVer + "->" + m_target.ToString());

    StagedUpdate staged;
    size_t arrived = 0;
    for (const ResourceAb& entry : downloads)
    {
        // Counts finished files, not bytes: with four files, the third starts at 0.5.
        proccess(static_cast<float>(arrived) / static_cast<float>(downloads.size()), title,
                 Format("{0} -> {1}KB", entry.name, entry.size / 1024));
        const std::string fullPath = VersionFolder() + ResourcePathConfig::ABRESOURCE_PATH + '/' + entry.shortPath;
        std::optional<std::string> bytes;
        co_await Fetch(fullPath, &bytes);
        if (!bytes || !staged.Add(entry, *bytes))
            break;
        ++arrived;
    }

    // After a break, arrived is smaller than the list, so a partial set is never installed. On
    // failure the display returns from "old->new" to the version that is still recorded.
    if (arrived == downloads.size() && staged.Install())
        UpdateApkVer();
    else
        ShowVersion(saveApkVer);
    ResourceUpdateComplete();
}

// To be called only once the target's files are in place, since the stored version and saveApkVer
// name the target afterwards.
void UpdateManager::UpdateApkVer()
{
    InstalledVersion::StoreUpdated(m_target);
    saveApkVer = m_target.ToString();
    ShowVersion(saveApkVer);
}

std::string UpdateManager::VersionFolder() const
{
    // update_cdn is put in front as it stands, with no separator added. The result ends in a
    // slash, so callers append relative names directly.
    return Settings::Get().update_cdn + m_target.ToString() + '/' + ResourcePathConfig::PlatformPath + '/';
}

} // namespace hexleap
