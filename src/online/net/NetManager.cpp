/*
 * Runs one current login session and ties it to the main loop. OnLoginTCP packs the login frame
 * and starts a session that writes to the inbox; OnUpdate drains that inbox, first the posted
 * actions and then the messages, which go to the listeners. Closing moves the session to
 * m_closing, where it stays until its threads have ended.
 */
#include "online/net/NetManager.h"

#include "framework/Const.h"
#include "framework/Settings.h"
#include "framework/TimeSys.h"
#include "online/net/LoginSession.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{
constexpr float HeartBeatSeconds = 30;

// Empty when the body cannot be packed. The error is logged here, so callers only have to stop.
std::optional<std::string> Frame(int msgId, const google::protobuf::Message& body)
{
    auto frame = ProtoManger::PackProtobufCmd(msgId, body, Settings::Get().frame_marker);
    if (!frame)
        Console::Error(Format("Message {0} is too long for a frame and was not sent", msgId));
    return frame;
}

std::optional<std::string> LoginFrame(const DataManager& data)
{
    packetc2center_player_connect request;
    PlayerConnect& info = *request.mutable_connectinfo();
    info.set_account(data.accReal);
    info.set_sign(data.sign);
    info.set_token(data.token);
    info.set_platform(data.platform);
    info.set_channel(std::to_string(Const::Get().CurChannel));
    return Frame(request.packet_id(), request);
}
} // namespace

NetManager::NetManager() = default;
NetManager::~NetManager() = default;

void NetManager::OnDestroy()
{
    Close();
}

void NetManager::OnUpdate()
{
    for (const Inbox::Action& action : m_inbox.TakeActions())
        Console::Guard("A network action", action);
    while (const std::optional<CMD_MSG> message = m_inbox.TakeMessage())
        PushMsg(*message);
    // Destroying a session joins its threads, so it is put off until IsFinished() says that there
    // is nothing to wait for.
    std::erase_if(m_closing, [](const auto& session) { return session->IsFinished(); });
}

void NetManager::OnLoginTCP()
{
    // Besides the old session this ends a pending re-login, which would otherwise replace the new
    // session a moment later.
    OnCloseSocket();
    const DataManager& data = DataManager::Instance();
    std::optional<std::string> login = LoginFrame(data);
    // The same fields would fail again on a retry, so this gives up without starting a session.
    if (!login)
    {
        OnGiveUp();
        return;
    }
    ConnectPlan plan{data.ip, data.port, std::move(*login), Const::Get().ReconnectTimes, timing};
    LoginSession::Reports reports{OnContinueReconnect, OnGiveUp, [this] { OnConnectionLost(); }};
    m_session = std::make_unique<LoginSession>(std::move(plan), m_inbox, std::move(reports));
    ++m_sessionsMade;
}

void NetManager::OnCloseSocket()
{
    StopHeartBeat();
    m_reLogin.Stop();
    if (!m_session)
        return;
    Console::Info("conn Abort");
    m_session->Stop();
    // Destroying the session here could block on its threads. The move also leaves m_session null,
    // so GetState() gives Disconnect and SessionNumber() gives 0 at once.
    m_closing.push_back(std::move(m_session));
}

NetManager::State NetManager::GetState() const
{
    return m_session ? m_session->State() : State::Disconnect;
}

// The beat follows game time. No answer is awaited, so a fast clock can only make it beat more often.
void NetManager::StartHeartBeat()
{
    // Without this, a second call would leave two timers beating, and only the newer id would be
    // known.
    StopHeartBeat();
    SendHeartBeat();
    const auto beat = [self = Ref(this)](const TimerTask& task) {
        if (self && self->hearBeatId == task.tID) // a deleted task may fire once more
            self->SendHeartBeat();
    };
    hearBeatId = TimeSys::Instance().AddTimerTask(HeartBeatSeconds, beat, TimeType::Second, TimeSys::Endless);
}

void NetManager::StopHeartBeat()
{
    // The id is cleared first, so a late call of the old task no longer matches it. At shutdown
    // TimeSys may be gone already, and then there is no timer to delete.
    const int timer = std::exchange(hearBeatId, NoTimer);
    if (timer != NoTimer && TimeSys::Existing())
        TimeSys::Instance().DelTimerTask(timer);
}

void NetManager::SendHeartBeat()
{
    SendMessage(packetc2g_heartbeat());
}

void NetManager::On_packetg2c_heartbeat_resp(const packetg2c_heartbeat& reply)
{
    Console::Info("on_packetg2c_heartbeat_resp " + e_server_msg_type_Name(reply.packet_id()));
}

void NetManager::SendMessage(int msg_id, const google::protobuf::Message& body)
{
    std::optional<std::string> frame = Frame(msg_id, body);
    if (!frame)
        return;
    // Emit comes before Send, which takes the string over.
    onSend.Emit(*frame);
    if (m_session)
        m_session->Send(std::move(*frame));
}

void NetManager::AddNetListener(int msg_id, const Tracked& owner, mNetMessageHandler handler)
{
    // The empty calls let a handler of the match notice find that its match is over, and take itself off.
    const bool callsEmpty = msg_id == MessageId::GameOpNotify;
    // With handlers A and B present, adding C calls A and B with null, then C and whichever of the
    // two remain. A handler of this id must therefore accept null, even before its first message.
    if (callsEmpty)
        m_listeners.Call(msg_id, nullptr);
    m_listeners.Add(msg_id, owner, std::move(handler));
    if (callsEmpty)
        m_listeners.Call(msg_id, nullptr);
}

void NetManager::RemoveNetlistener(int msg_id, const Tracked& owner)
{
    m_listeners.Remove(msg_id, owner);
}

void NetManager::PushMsg(const CMD_MSG& msg) const
{
    m_listeners.Call(msg.msgId, &msg);
}

void NetManager::ReportBadBody(const CMD_MSG& msg)
{
    Console::Error(Format("Message {0} ({1} bytes) does not decode and was dropped", msg.msgId, msg.body.size()));
}
} // namespace hexleap
