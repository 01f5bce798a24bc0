/*
 * Takes replays through saving, listing, loading, playing, uploading and downloading, with real
 * files in the user folder and an HTTP server on a local port. LoadReplayFile appends to
 * m_LocalReplay; the playing test moves those records into m_CurReplay under their trigger times,
 * and stepping the world then hands the messages to the net listeners. The server runs on a thread
 * of its own and gives back the last upload.
 */
#include "match/ReplayManager.h"

#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Web.h"
#include "online/net/NetManager.h"
#include "support/GameWorld.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::Field;

constexpr int MessageId = 4242;

ReplayInfo Record(std::string fileName, float time, std::string body)
{
    return {.fileName = std::move(fileName), .mySeat = 1, .triggerTime = time, .msg = {MessageId, std::move(body)}};
}

// With a replay server that keeps the last upload.
class ReplayTest : public testing::Test, public Tracked
{
protected:
    ReplayTest()
    {
        server.Post("/replays/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            kept = request.get_file_value("file");
            response.body = "kept " + request.matches.str(1);
        });
        server.Get("/replays/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            // The body is sent with the 404 too, so a download that ignored the status would write
            // a file.
            response.status = request.matches.str(1) == kept.filename ? 200 : 404;
            response.body = kept.content;
        });
        // Binding picks a free port and returns it, so the address is known before the thread
        // starts to listen.
        Service<Settings>().replay_url = Format("http://127.0.0.1:{0}/replays/", server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        EXPECT_TRUE(StepUntil([this] { return server.is_running(); }));
    }

    ~ReplayTest() override
    {
        // listen_after_bind returns only once the server is stopped, so joining first would wait
        // forever.
        server.stop();
        listener.join();
    }

    // Steps the world until no request is under way, then once more so that the routine can deal
    // with the answer.
    void Finish(Routine transfer)
    {
        replays.StartRoutine(std::move(transfer));
        ASSERT_TRUE(StepUntil([] { return !Web::IsBusy(); }));
        StepWorld();
    }

    GameWorld game;
    ReplayManager& replays = ReplayManager::Instance();
    const std::filesystem::path folder = Paths::User() / "Replay";
    httplib::Server server;
    httplib::MultipartFormData kept;
    // Atomic because the handlers count on the server's thread while the test reads.
    std::atomic<int> requests = 0;
    std::thread listener;
};

TEST_F(ReplayTest, SavedMessagesReachTheirHandlersAtTheirTimes)
{
    // The length is given because the first byte is a null, which would otherwise end the string.
    const std::string binary("\0\xff\"\n", 4);
    for (const ReplayInfo& record : {Record("a", 2, "late"), Record("b", 0.5f, binary), Record("c", 0.5f, "with it"),
                                     Record("d", 0.499f, "a frame after")})
        replays.SaveReplayFile(record);
    // A stray .meta file must not be listed, and listing twice must not double the entries, hence
    // 4 below.
    ASSERT_TRUE(Files::Write(folder / "a.meta", ""));
    replays.GetLocalReplayList();
    replays.GetLocalReplayList();
    ASSERT_EQ(replays.m_ReplayInfo.size(), 4U);
    for (const ReplayInfo& file : replays.m_ReplayInfo)
        replays.LoadReplayFile(file.fileName);

    std::vector<std::string> heard;
    NetManager::Instance().AddNetListener(MessageId, *this, [&](const CMD_MSG* msg) { heard.push_back(msg->body); });
    StepWorld(5); // the clock waits for a replay
    // Records with equal times share one slot and play in the order in which they were added.
    for (const ReplayInfo& record : replays.m_LocalReplay)
        replays.m_CurReplay[record.triggerTime].push_back(record);

    StepWorld(0.45);
    EXPECT_THAT(heard, ElementsAre());
    // At 0.55 both 0.499 and 0.5 are due, but one step plays a single slot: the pair at 0.5 is
    // heard here and the other in a later step.
    game.world.Step(0.1f);
    EXPECT_THAT(heard, ElementsAre(binary, "with it"));
    // This reaches 1.95, just short of the record at 2; the next 0.1 passes it.
    StepWorld(1.4);
    EXPECT_THAT(heard, ElementsAre(binary, "with it", "a frame after"));
    StepWorld(0.1);
    EXPECT_EQ(heard.back(), "late");
    EXPECT_TRUE(replays.m_CurReplay.empty());
}

TEST_F(ReplayTest, AFileGoesToTheServerAndComesBack)
{
    // Unless the name is percent-encoded in the address, the # would start a fragment and the ? a
    // query, and the server would see a shorter name.
    const ReplayInfo record = Record("决赛 #1?.rep", 1.5f, "moves");
    replays.SaveReplayFile(record);
    Finish(replays._UploadReplayFile(record));
    EXPECT_TRUE(game.log.Saw("服务器返回值kept 决赛 #1?.rep"));

    // With the folder gone, the load below can only find the downloaded copy, and the download has
    // to create the folder again.
    std::filesystem::remove_all(folder);
    Finish(replays._DownloadReplayFile(record.fileName));
    replays.LoadReplayFile(record.fileName);
    EXPECT_THAT(replays.m_LocalReplay,
                ElementsAre(AllOf(Field(&ReplayInfo::mySeat, 1), Field(&ReplayInfo::triggerTime, 1.5f),
                                  Field(&ReplayInfo::msg, Field(&CMD_MSG::body, "moves")))));

    Finish(replays._DownloadReplayFile("unknown"));
    EXPECT_EQ(game.log.TakeErrors("404"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "unknown"));
}

TEST_F(ReplayTest, BadNamesAndBadFilesGoNowhere)
{
    for (const std::string& name : {std::string("../escaped"), (Paths::User() / "escaped").string(), std::string("a/b"),
                                    std::string(".."), std::string()})
    {
        replays.SaveReplayFile(Record(name, 0, ""));
        replays.LoadReplayFile(name);
        Finish(replays._DownloadReplayFile(name));
        Finish(replays._UploadReplayFile({.fileName = name}));
        // Save, load, download and upload each refuse the name with one error, which makes 4.
        EXPECT_EQ(game.log.TakeErrors("plain file name"), 4) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(Paths::User() / "escaped"));

    // One file breaks off inside its JSON and the other does not exist. Load and upload each
    // report the name once, and the upload fails before it sends anything, so requests stays 0.
    ASSERT_TRUE(Files::Write(folder / "cut", R"({"mySeat": 0, "bo)"));
    for (const std::string name : {"cut", "missing"})
    {
        replays.LoadReplayFile(name);
        Finish(replays._UploadReplayFile({.fileName = name}));
        EXPECT_EQ(game.log.TakeErrors(name), 2);
    }
    EXPECT_TRUE(replays.m_LocalReplay.empty());
    EXPECT_EQ(requests, 0);
}

} // namespace
} // namespace hexleap
