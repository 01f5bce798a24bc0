/*
 * Stores recorded match messages as small JSON files, exchanges them with a server, and feeds
 * queued records back into the game by time. OnUpdate drives playback: it hands due messages from
 * m_CurReplay to NetManager. Saving, loading and both transfers pass the file name through
 * AcceptName before they touch the replay folder. Failures are logged where they occur and travel
 * on as an empty optional, so callers simply stop.
 */
#include "match/ReplayManager.h"

#include "engine/core/Data.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Web.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "framework/utility/Encoding.h"
#include "online/net/NetManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace hexleap
{
namespace
{

namespace fs = std::filesystem;

constexpr const char* SampleFile = "filename";

fs::path ReplayFolder()
{
    return Paths::User() / "Replay";
}

bool AcceptName(const std::string& fileName)
{
    // The added tests narrow a relative path to a single name: "a/b" would reach into a subfolder,
    // and "." would mean the folder itself.
    const bool isPlain =
        Files::IsSafeRelativePath(fileName) && fileName != "." && fileName.find('/') == std::string::npos;
    if (!isPlain)
        Log::Error("\"{0}\" is not a plain file name", fileName);
    return isPlain;
}

std::optional<std::string> AddressOf(const std::string& fileName)
{
    if (!AcceptName(fileName))
        return std::nullopt;
    if (Settings::Get().replay_url.empty())
    {
        Log::Error("The settings have no replay_url");
        return std::nullopt;
    }
    // The two parts are joined with nothing in between, so replay_url has to end with its own
    // separator.
    return Settings::Get().replay_url + Web::Escape(fileName);
}

// The file's own name is the record's.
std::string Encode(const ReplayInfo& data)
{
    // The doubled braces are fmt's way of writing literal ones. The body is raw bytes, so it is
    // stored as Base64, whose alphabet needs no escaping inside a JSON string.
    return fmt::format(R"({{"mySeat": {}, "balanceMyScore": {}, "balanceEmptyScore": {}, "triggerTime": {}, )"
                       R"("msgId": {}, "body": "{}"}})",
                       data.mySeat, data.balanceMyScore, data.balanceEmptyScore, data.triggerTime, data.msg.msgId,
                       Utility::EncodeBase64(data.msg.body));
}

std::optional<ReplayInfo> Decode(const std::string& text, const std::string& fileName)
{
    // Any DataError on the way ends in one log line and an empty result, so no half-filled record
    // gets out.
    try
    {
        const Data record = Data::Parse(text, fileName);
        const auto body = Utility::DecodeBase64(record["body"].AsString());
        if (!body)
            record["body"].Fail("the body is not Base64");
        return ReplayInfo{.fileName = fileName,
                          .mySeat = record["mySeat"].As<int>(),
                          .balanceMyScore = record["balanceMyScore"].As<int>(),
                          .balanceEmptyScore = record["balanceEmptyScore"].As<int>(),
                          .triggerTime = record["triggerTime"].As<float>(),
                          .msg = {record["msgId"].As<int>(), *body}};
    }
    catch (const DataError& error)
    {
        Log::Error("The replay is corrupt: {0}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadOrLog(const fs::path& file)
{
    auto bytes = Files::Read(file);
    if (!bytes)
        Log::Error("The replay {0} cannot be read", file.string());
    return bytes;
}

void WriteReplay(const fs::path& file, std::string_view bytes)
{
    if (Files::Write(file, bytes))
        Log::Debug("Write replay {0}", file.string());
}

} // namespace

void ReplayManager::OnUpdate()
{
    // The clock stands still while nothing is queued.
    if (m_CurReplay.empty())
        return;
    playTime += Time::Delta();
    // Takes one due entry for each update. With entries at 2.5 and 2.9 and a play time of 3.0, one
    // is played now and the other on the next update.
    auto due = std::ranges::find_if(m_CurReplay, [this](const auto& entry) { return entry.first <= playTime; });
    if (due == m_CurReplay.end())
        return;

    // Taken out first, because a handler may change the replay.
    const std::vector<ReplayInfo> records = std::move(due.value());
    m_CurReplay.erase(due);
    for (const ReplayInfo& record : records)
        NetManager::Instance().PushMsg(record.msg);
}

void ReplayManager::GetLocalReplayList()
{
    m_ReplayInfo.clear();
    std::error_code error;
    // With the error code, a folder that is missing gives an empty range instead of an exception,
    // and the list stays empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(ReplayFolder(), error))
        if (const std::string name = entry.path().filename(); entry.is_regular_file(error) && !name.ends_with(".meta"))
            m_ReplayInfo.push_back({.fileName = name});
    // The order in which a directory is listed is unspecified, so sorting keeps the list stable.
    std::ranges::sort(m_ReplayInfo, {}, &ReplayInfo::fileName);
}

void ReplayManager::SaveReplayFile(const ReplayInfo& data)
{
    if (AcceptName(data.fileName))
        WriteReplay(ReplayFolder() / data.fileName, Encode(data));
}

void ReplayManager::LoadReplayFile(const std::string& fileName)
{
    const auto text = AcceptName(fileName) ? ReadOrLog(ReplayFolder() / fileName) : std::nullopt;
    // Adds to the loaded records without looking for the same name, so loading a file twice gives
    // two entries.
    if (auto record = text ? Decode(*text, fileName) : std::nullopt)
        m_LocalReplay.push_back(std::move(*record));
}

// The name is taken by value because it is needed again after the wait for the reply.
Routine ReplayManager::_DownloadReplayFile(std::string fileName)
{
    const auto address = AddressOf(fileName);
    if (!address)
        co_return;
    const WebCall call(WebRequest::Get(*address));
    co_await call.Wait();
    // The body is written as received; Decode checks it when LoadReplayFile reads the file.
    if (call.Reply().Ok())
        WriteReplay(ReplayFolder() / fileName, call.Reply().body);
    else
        Log::Error("{0}", call.Reply().error);
}

Routine ReplayManager::_UploadReplayFile(ReplayInfo data)
{
    const auto address = AddressOf(data.fileName);
    const auto text = address ? ReadOrLog(ReplayFolder() / data.fileName) : std::nullopt;
    // Only the name in `data` is used, and the content comes from the saved file. Decode serves as
    // a check here: a corrupt file is not sent, and a good one goes out as the text that was read.
    if (!text || !Decode(*text, data.fileName))
        co_return;
    const WebRequest request = WebRequest::Upload(*address, {"file", data.fileName, *text});
    const WebCall call(request);
    co_await call.Wait();
    if (call.Reply().Ok())
        Log::Info("服务器返回值{0}", call.Reply().body);
    else
        Log::Error("{0}", call.Reply().error);
}

void ReplayManager::StartReplay()
{
    WriteReplay(Paths::User() / SampleFile, R"([3.25, 42, 10000000000, "回放"])");
}

void ReplayManager::LoadReplay()
{
    if (const auto sample = ReadOrLog(Paths::User() / SampleFile))
        Log::Debug("{0}", *sample);
}

} // namespace hexleap
