/*
 * Runs the network manager against a real loopback socket, and its handlers and request functions
 * against a probe. A connection test logs in through net, then accepts, reads and answers as the
 * server on the same thread, while PumpUntil steps frames until the effect shows. Those frames
 * pass no game time, so delays and heartbeats advance through StepWorld alone. Many checks count
 * log lines that add up over the whole test, which is why the expected counts grow with each
 * round.
 */
#include "engine/io/Resources.h"
#include "engine/scene/Prefab.h"
#include "framework/Const.h"
#include "match/GameManager.h"
#include "online/OnlineTest.h"
#include "online/net/Requests.h"
#include "online/protocol/Messages.h"

#include <filesystem>

namespace hexleap
{
namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ConnectionLife : public OnlineTest
{
protected:
    ConnectionLife()
    {
        Resources::Load<Prefab>("Scenes/Sounds")->Instantiate();
        Resources::Load<Prefab>("Scenes/Screens")->Instantiate();
        data.ip = peer.ip;
        data.port = peer.port;
        net.timing = {10s, 1ms};
    }

    void AcceptLogin()
    {
        ASSERT_TRUE(peer.Accept());
        ASSERT_THAT(peer.Read(), StartsWith("30001"));
    }

    // One thread can play both sides because the kernel finishes the connection in the listen
    // backlog, before Accept is called. Listen has to come first, since the bound port refuses
    // callers until then. Calling it again in a later cycle does no harm.
    void LogIn()
    {
        peer.Listen();
        net.OnLoginTCP();
        AcceptLogin();
    }

    // The count is taken before hanging up, so an abort logged by an earlier loss is not mistaken
    // for this one.
    void LoseConnection()
    {
        const int closes = log.Count("conn Abort");
        peer.HangUp();
        ASSERT_TRUE(PumpUntil([&] { return log.Count("conn Abort") > closes; }));
    }

    ScriptedPeer peer;
};

TEST_F(ConnectionLife, LogsInWithTheFieldsAsTheyWereAndPumpsTheReplies)
{
    // The marker fills the last four bytes of the twelve-byte header, which the check on
    // LastHeader reads from offset 8.
    Service<Settings>().frame_marker = {'M', 'A', 'R', 'K'};
    data.accReal = "42";
    data.token = "T";
    data.sign = "S";
    SendAskLogin(); // no connection yet, so never sent
    peer.Listen();
    net.OnLoginTCP();
    // The request read below still carries "T", so the login fields are captured by the call to
    // OnLoginTCP and not when the connection is made.
    data.token = "too late";
    ASSERT_TRUE(peer.Accept());
    EXPECT_EQ(peer.Read(),
              R"(30001 connectInfo { account: "42" token: "T" sign: "S" platform: "default" channel: "200001" })");
    EXPECT_EQ(peer.LastHeader().substr(8), "MARK");

    std::vector<int> results;
    net.AddNetListener<packetw2c_game_op_rep>(server, [&](const auto& reply) { results.push_back(reply.result()); });
    // Four frames arrive in one write. Id 9999 has no handler, and 0xff is an unfinished varint,
    // which logs one error. The bytes 18 05 set field 3 to 5, and an empty body is valid and gives
    // the default 0. The results are therefore 5 and 0, and the bad frame does not end the
    // connection.
    peer.Write(*ProtoManger::PackCmd(9999, "unknown") + *ProtoManger::PackCmd(MessageId::GameOpRep, "\xff") +
               *ProtoManger::PackCmd(MessageId::GameOpRep, "\x18\x05") +
               *ProtoManger::PackCmd(MessageId::GameOpRep, ""));
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 2; }));
    EXPECT_THAT(results, ElementsAre(5, 0));
    EXPECT_EQ(log.TakeErrors("does not decode"), 1);

    // A body of 70,000 bytes does not fit the two-byte length of the header. It is dropped with an
    // error, and the next request that the peer reads is the Ready one.
    SendActorText(ActorOp::Rename, std::string(70'000, 'x'));
    EXPECT_EQ(log.TakeErrors("too long"), 1);
    SendGameOp(GameOp::Ready);
    EXPECT_EQ(peer.Read(), "5091 opType: 3");
}

TEST_F(ConnectionLife, OneHeartbeatRunsUntilTheClose)
{
    net.StartHeartBeat();
    StepWorld(20);
    net.StartHeartBeat();
    // The counts fit a thirty-second beat that sends at once and starts afresh with the second
    // call: beats at 0 and 20, then at 50, 80 and 110, with the last step ending at 110.9. A first
    // timer left running would add a beat at 30.
    StepWorld(29);
    EXPECT_THAT(server.TakeSent(), ElementsAre("301", "301"));
    StepWorld(61.9);
    EXPECT_THAT(server.TakeSent(), ElementsAre("301", "301", "301"));
    net.OnCloseSocket();
    StepWorld(61);
    EXPECT_THAT(server.TakeSent(), IsEmpty());
}

TEST_F(ConnectionLife, ALossLeadsToANewLoginHalfASecondLater)
{
    LogIn();
    for (int loss = 1; loss <= 3; ++loss)
    {
        LoseConnection();
        EXPECT_EQ(log.Count("等待提示:与服务器断开连接"), loss);
        // The attempt count still equals the number of losses here, as the first login made one
        // and each earlier loss one more. The next step brings the wait to 0.6 seconds, past the
        // half second.
        StepWorld(0.4);
        SendGameOp(GameOp::Surrender); // must not turn up on the next connection
        EXPECT_EQ(log.Count("开始连接服务器"), loss);
        StepWorld(0.2);
        AcceptLogin();
        SendAskLogin();
        EXPECT_EQ(peer.Read(), "5003");
    }
}

TEST_F(ConnectionLife, ClosingIsNoLossAndCancelsAPendingLogin)
{
    LogIn();
    SendLeaveGame();
    net.OnLoginTCP();
    // Both reads have to come before AcceptLogin, because Accept closes the old client. They show
    // that a request sent just before a new login still goes out, and that the new login then
    // closes the old connection.
    EXPECT_EQ(peer.Read(), "5008");
    EXPECT_EQ(peer.Read(), "closed");
    AcceptLogin();

    LoseConnection();
    net.OnCloseSocket();
    // Two seconds is well past the delay after a loss, so a login that was still pending would
    // have started by now.
    StepWorld(2);
    NetManager::Destroy(); // waits for the threads, so any further attempt has been logged
    EXPECT_EQ(log.Count("开始连接服务器"), 2);
}

// The peer never listens, so every attempt is refused. Each login makes one first attempt and
// ReconnectTimes further ones; with a value of 3 the log would hold 4 attempts after the first
// round and 8 after the second.
TEST_F(ConnectionLife, AServerThatRefusesLeadsToTheLogOut)
{
    log.AllowErrors("UILogin"); // which is not under test here
    for (int login = 1; login <= 2; ++login)
    {
        GameStatus& status = GameManager::Instance().m_GameStatus;
        status = GameStatus::stat_Gameing;
        net.OnLoginTCP();
        ASSERT_TRUE(PumpUntil([&] { return status == GameStatus::stat_None; }));
        EXPECT_EQ(log.Count("开始连接服务器"), login * (Const::Get().ReconnectTimes + 1));
        EXPECT_EQ(log.Count("等待提示:连接超时 尝试再次重连 次数:1..."), login);
    }
}

TEST_F(ConnectionLife, FiveHundredCyclesLeaveNoThreadOrDescriptor)
{
    // The iterator over the fd folder holds a descriptor of its own, which is in both measurements
    // and so cancels out.
    const auto inUse = [] {
        const auto count = [](const char* folder) {
            return std::distance(std::filesystem::directory_iterator(folder), {});
        };
        return std::pair(count("/proc/self/task"), count("/proc/self/fd"));
    };
    std::thread([] {}).join(); // a sanitizer may start a thread of its own with the first
    const auto before = inUse();
    for (int cycle = 0; cycle < 500; ++cycle)
    {
        LogIn();
        net.OnLoginTCP(); // and this one is closed at whatever step it has reached
        // The pause grows from 0 to 499 microseconds, so that the close meets the login at many
        // different points.
        std::this_thread::sleep_for(std::chrono::microseconds(cycle));
        net.OnCloseSocket();
        peer.HangUp();
        ASSERT_TRUE(PumpUntil([&] { return inUse().first <= before.first && inUse().second <= before.second; }))
            << cycle;
        // The second login may have reached the backlog before it was closed. A caller left there
        // would be taken by the next AcceptLogin in place of the new one.
        while (peer.HasCaller())
            peer.Accept();
    }
}

using NetHandlers = OnlineTest;

// The first message runs a, b and c: the exception in b is logged and does not stop c, although b
// has just destroyed its own owner. The removal in c takes away one of the two handlers of first,
// the later one, so the second message reaches a alone.
TEST_F(NetHandlers, RunInOrderAndEndWithTheirOwnerOrTheirRemoval)
{
    std::string calls;
    Tracked first;
    auto second = std::make_unique<Tracked>();
    net.AddNetListener(1, first, [&](const CMD_MSG*) { calls += 'a'; });
    net.AddNetListener(1, *second, [&](const CMD_MSG*) {
        calls += 'b';
        second.reset();
        throw std::runtime_error("faulty handler");
    });
    net.AddNetListener(1, first, [&](const CMD_MSG*) {
        calls += 'c';
        net.RemoveNetlistener(1, first);
    });
    net.PushMsg({1});
    net.PushMsg({1});
    EXPECT_EQ(calls, "abca");
    EXPECT_EQ(log.TakeErrors("faulty handler"), 1);
}

// A small letter marks a call without a message. The untyped handler must therefore accept null,
// while the typed one adds its B only once there is a message to decode.
TEST_F(NetHandlers, OfTheMatchNoticeAreCalledWithoutAMessageWhenOneIsAdded)
{
    std::string calls;
    net.AddNetListener(MessageId::GameOpNotify, server, [&](const CMD_MSG* msg) { calls += msg ? 'A' : 'a'; });
    net.AddNetListener<packetw2c_game_op_notify>(server, [&](const auto&) { calls += 'B'; });
    server.Receive<packetw2c_game_op_notify>("");
    EXPECT_EQ(calls, "aaaAB");
}

using Requests = OnlineTest;

TEST_F(Requests, CarryTheirArgumentsAndTurnIndicesIntoCells)
{
    // The first and third index become x and y, and the middle one is not sent. A cell at the
    // origin still takes its place in the path as an empty record.
    SendGamePath(GameOp::Move, {{2, 1, -5}, {0, 0, 0}});
    SendUseSkill(101, 1000001, 3, -1);
    SendUseItemAt(10000, {1, 0, 2});
    SendUseItemAt(10001, {1, 1, 2}, Int3{3, 0, 4});
    SendActorList(ActorOp::SaveFormation, {1, 0});
    SendAdvertWatched(AdvertUse::GoldBox);
    // An empty list sends nothing, so eight calls leave seven requests.
    SendReceiveAllMails({});
    SendReceiveAllMails({"a", "b"});
    EXPECT_THAT(server.TakeSent(), ElementsAre("5091 opType: 4 path { x: 2 y: -5 } path { }",
                                               "5092 skillId: 101 chessDyId: 1000001 param: 3 param2: -1",
                                               "5094 itemId: 10000 moveParam { src { x: 1 y: 2 } }",
                                               "5094 itemId: 10001 moveParam { src { x: 1 y: 2 } dst { x: 3 y: 4 } }",
                                               "5093 opType: 5 paramList: [1, 0]", "5096 opType: 1 use: 3",
                                               R"(5014 opType: 5 paramList: "a" paramList: "b")"));
}

} // namespace
} // namespace hexleap
