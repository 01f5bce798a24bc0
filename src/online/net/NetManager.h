#pragma once

#include "engine/core/Signal.h"
#include "framework/SingletonMono.h"
#include "online/net/ConnectPlan.h"
#include "online/net/Inbox.h"
#include "online/net/NetListeners.h"
#include "online/protocol/MessageId.h"
#include "online/protocol/ProtoManger.h"

#include <memory>
#include <thread>
#include <vector>

namespace hexleap
{
class LoginSession;

// The one connection to the game servers, as the main loop sees it: it logs in, keeps the connection alive, makes it
// again when it is lost, and once a frame hands what has arrived to the handlers. Requests.h has the usual requests.
class NetManager : public SingletonMono<NetManager>
{
public:
    using State = ConnectionState;
    // Adding a handler of the match notice calls all its handlers without a message; no other call lacks one.
    using mNetMessageHandler = NetListeners::Handler;

    NetManager();
    ~NetManager() override;

    // Closes whatever is open, then connects to DataManager's server and logs in with its login fields.
    void OnLoginTCP();
    // Also ends the heartbeat, the retries and a re-login that is still to come. Never waits.
    void OnCloseSocket();
    void LoginOut() { OnCloseSocket(); }
    void Close() { OnCloseSocket(); }
    void OnApplicaitonQuit() { Close(); }
    State GetState() const;
    // Counts the calls of OnLoginTCP; 0 while the socket is closed.
    int SessionNumber() const { return m_session ? m_sessionsMade : 0; }
    // How many messages and reports await the next frame.
    std::size_t Backlog() { return m_inbox.Size(); }

    void StartHeartBeat();
    void StopHeartBeat();

    // Frames leave in the order of the calls. Without a connection the message is dropped.
    void SendMessage(int msg_id, const google::protobuf::Message& body);
    template <class Message>
    void SendMessage(const Message& body)
    {
        SendMessage(body.packet_id(), body);
    }

    // Handlers run in the order they were added, and end with their owner.
    void AddNetListener(int msg_id, const Tracked& owner, mNetMessageHandler handler);
    // The handler gets decoded messages only: a body that does not decode is logged and dropped.
    template <class Message>
    void AddNetListener(const Tracked& owner, std::function<void(const Message&)> handler)
    {
        AddNetListener(Message::default_instance().packet_id(), owner, [handler](const CMD_MSG* msg) {
            if (!msg)
                return;
            if (const auto decoded = ProtoManger::ProtobufDeserialize<Message>(msg->body))
                handler(*decoded);
            else
                ReportBadBody(*msg);
        });
    }
    template <class Owner, class Message>
    void AddNetListener(Owner& owner, void (Owner::*handler)(const Message&))
    {
        AddNetListener<Message>(owner, [&owner, handler](const Message& msg) { (owner.*handler)(msg); });
    }
    // Removes the owner's latest handler of that id.
    void RemoveNetlistener(int msg_id, const Tracked& owner);

    // Hands a message to its handlers at once, as if it had arrived.
    void PushMsg(const CMD_MSG& msg) const;

    bool IsMainThread() const { return std::this_thread::get_id() == mainThreadId; }

    // Every frame given to SendMessage, connected or not.
    Signal<std::string_view> onSend;
    ConnectTiming timing;

protected:
    void OnDestroy() override;

private:
    static constexpr int NoTimer = -1;

    static void ReportBadBody(const CMD_MSG& msg);
    static void On_packetg2c_heartbeat_resp(const packetg2c_heartbeat& reply);

    void OnUpdate() override;
    void SendHeartBeat();

    // What the session reports.
    static void OnContinueReconnect(int reconnectCount);
    static void OnGiveUp();
    void OnConnectionLost();

    const std::thread::id mainThreadId = std::this_thread::get_id();
    NetListeners m_listeners;
    int hearBeatId = NoTimer;
    int m_sessionsMade = 0;
    RoutineHandle m_reLogin;

    Inbox m_inbox; // ahead of the sessions, whose threads write to it
    std::unique_ptr<LoginSession> m_session;
    std::vector<std::unique_ptr<LoginSession>> m_closing; // stopped, but their threads may not have ended yet
};
} // namespace hexleap
