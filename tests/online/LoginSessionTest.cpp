/*
 * Runs a LoginSession and its threads against real sockets of a scripted peer. The session hands
 * its reports and messages to the Inbox, and Pump runs or reads them on the test's thread, so
 * events needs no lock. A test adjusts plan, starts the session, lets the peer answer, stall or
 * hang up, and then compares the events.
 */
#include "online/net/LoginSession.h"

#include "framework/Prelude.h"
#include "online/ScriptedPeer.h"
#include "online/net/Inbox.h"
#include "online/protocol/Messages.h"
#include "support/LogWatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Frame(int id, std::string_view body = {})
{
    // value throws if the message cannot be packed, so a test never goes on with a broken frame.
    return ProtoManger::PackCmd(id, body).value();
}

class ConnectionThreads : public testing::Test
{
protected:
    void Start()
    {
        const LoginSession::Reports reports{[this](int count) { events.push_back(Format("retry {0}", count)); },
                                            [this] { events.emplace_back("gave up"); },
                                            [this] { events.emplace_back("lost"); }};
        session = std::make_unique<LoginSession>(plan, inbox, reports);
    }

    void StartAndAccept()
    {
        // Listening comes first so that the first attempt succeeds. The login frame is read here,
        // which leaves later reads to the frames of the test.
        peer.Listen();
        Start();
        ASSERT_TRUE(peer.Accept());
        ASSERT_EQ(peer.Read(), "1");
    }

    void Pump()
    {
        // Actions run before messages are read, so a loss can be noted ahead of a message that
        // arrived before it.
        for (const Inbox::Action& action : inbox.TakeActions())
            action();
        while (const auto message = inbox.TakeMessage())
            events.push_back(Format("{0}:{1}", message->msgId, message->body));
    }

    // Everything that the session has to say up to this event and, once its threads have ended, after it.
    std::vector<std::string> EventsThrough(const std::string& last)
    {
        EXPECT_TRUE(Eventually([&] { return std::ranges::count(events, last) > 0; }, [this] { Pump(); })) << last;
        EXPECT_EQ(session->State(), ConnectionState::Disconnect);
        // Destroying the session ends its threads. After that no action may be left, but messages
        // can still wait, so they are pumped once more.
        session.reset();
        EXPECT_THAT(inbox.TakeActions(), IsEmpty());
        Pump();
        return std::exchange(events, {});
    }

    LogWatcher log;
    ScriptedPeer peer;
    // The 2 counts retries after the first attempt, so a session makes three attempts.
    ConnectPlan plan{peer.ip, peer.port, Frame(1), 2, {10s, 1ms}};
    std::vector<std::string> events;
    Inbox inbox;
    // Declared last and so destroyed first, while the inbox and events that it reports to still
    // exist.
    std::unique_ptr<LoginSession> session;
};

TEST_F(ConnectionThreads, NothingLeavesAheadOfTheLoginEvenAfterFailedAttempts)
{
    // Enough retries that the session cannot give up before the peer listens. Frames are pushed
    // during failed attempts and while connecting, and still the login must be the first thing
    // read.
    plan.reconnectTimes = 1'000'000;
    Start();
    const auto sendEagerly = [this] {
        session->Send(Frame(2));
        Pump();
    };
    ASSERT_TRUE(Eventually([this] { return !events.empty(); }, sendEagerly));
    peer.Listen();
    ASSERT_TRUE(Eventually([this] { return session->State() == ConnectionState::Connected; }, sendEagerly));
    ASSERT_TRUE(peer.Accept());
    EXPECT_EQ(peer.Read(), "1");
}

TEST_F(ConnectionThreads, AStalledServerBlocksNoSenderAndLaterGetsEveryFrameInOrder)
{
    constexpr int First = 10'000;
    constexpr int Count = 600; // more than the kernel buffers
    StartAndAccept();
    // 600 frames of 20,000 bytes make 12 MB, and this same thread reads them only afterwards. If
    // Send waited for the socket, the test would hang here.
    for (int id = First; id < First + Count; ++id)
        session->Send(Frame(id, std::string(20'000, 'x')));
    for (int id = First; id < First + Count; ++id)
        ASSERT_EQ(peer.Read(), std::to_string(id));
}

TEST_F(ConnectionThreads, AnUnusableServerIsTriedThreeTimesAndGivenUp)
{
    // Nobody listens at the first, the second is no address and the third port is one above the
    // highest, 65535. Three attempts each give 9 starts, and only the two unusable addresses log
    // the error, 6 times.
    const std::pair<std::string, int> servers[] = {{peer.ip, peer.port}, {"no address", 80}, {peer.ip, 65536}};
    for (const auto& [ip, port] : servers)
    {
        plan.ip = ip;
        plan.port = port;
        Start();
        EXPECT_THAT(EventsThrough("gave up"), ElementsAre("retry 1", "retry 2", "gave up")) << ip << ":" << port;
    }
    EXPECT_EQ(log.Count("开始连接服务器"), 9);
    EXPECT_EQ(log.TakeErrors("connect net error"), 6);
}

TEST_F(ConnectionThreads, AConnectThatTakesTooLongHasFailed)
{
    // With its one waiting place taken, the server no longer answers at all.
    peer.Listen(0);
    Start();
    ASSERT_TRUE(Eventually([this] { return peer.HasCaller(); }));
    // Keeps the first session alive to the end, and with it the place that it occupies in the
    // queue.
    const auto waiting = std::move(session);

    plan.timing.connectTimeout = 20ms;
    Start();
    EXPECT_THAT(EventsThrough("gave up"), ElementsAre("retry 1", "retry 2", "gave up"));
}

TEST_F(ConnectionThreads, ALossAnywhereIsReportedOnceAndKeepsTheWholeMessagesBeforeIt)
{
    const std::string next = Frame(8, "body");
    // Cuts the second frame at every length, from nothing at all to one byte short. The first
    // message must arrive, the partial one must not, and the loss is reported once.
    for (size_t cut = 0; cut < next.size(); ++cut)
    {
        StartAndAccept();
        peer.Write(Frame(7, "whole") + next.substr(0, cut));
        peer.HangUp();
        EXPECT_THAT(EventsThrough("lost"), testing::UnorderedElementsAre("7:whole", "lost")) << cut;
    }

    StartAndAccept();
    peer.Write(Frame(7, std::string(20469, 'x')).substr(0, 20));
    EXPECT_THAT(EventsThrough("lost"), ElementsAre("lost"));
}

TEST_F(ConnectionThreads, AResetInTheMiddleOfSendingIsOneLossAndNoSignal)
{
    // Whether the sending or the receiving side meets the reset first is a matter of timing, so
    // the error is allowed but not required. On POSIX systems, writing to such a socket can raise
    // SIGPIPE, which ends the process by default.
    log.AllowErrors("send failed");
    StartAndAccept();
    for (int i = 0; i < 600; ++i)
        session->Send(Frame(2, std::string(20'000, 'x')));
    peer.Abort();
    EXPECT_THAT(EventsThrough("lost"), ElementsAre("lost"));
}

TEST_F(ConnectionThreads, StoppingCutsAPauseShortAndVoidsWhatWasPosted)
{
    // Unless Stop wakes the pausing thread, it would not finish for an hour.
    plan.timing.retryPause = 1h;
    Start();
    ASSERT_TRUE(Eventually([this] { return log.Saw("tcp connect fail"); }));
    session->Stop();
    EXPECT_TRUE(Eventually([this] { return session->IsFinished(); }));

    StartAndAccept();
    peer.HangUp();
    std::vector<Inbox::Action> posted;
    ASSERT_TRUE(Eventually([&] { return !posted.empty(); }, [&] { posted = inbox.TakeActions(); }));
    session.reset();
    // The action was taken out of the inbox before the session was destroyed, so it must find out
    // by itself that it is void and report nothing.
    posted.front()();
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace hexleap
