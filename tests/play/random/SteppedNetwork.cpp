#include "play/random/SteppedNetwork.h"

#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/io/Web.h"
#include "online/net/NetManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/MessageId.h"

#include <thread>

namespace hexleap
{
namespace
{

constexpr std::chrono::seconds Patience{60};
constexpr std::chrono::microseconds Pause{100};

bool IsConnected()
{
    return NetManager::Instance().GetState() == ConnectionState::Connected;
}

} // namespace

class SteppedNetwork::FrameEnd : public System
{
public:
    FrameEnd() : System(Phase::Layout) {}

    SteppedNetwork* network = nullptr;

private:
    void Tick() override { network->EndFrame(); }
};

SteppedNetwork::SteppedNetwork(StandIn& servers) : m_servers(servers), m_otherOnRequest(servers.options.onRequest)
{
    servers.clockRuns = false;
    servers.options.onRequest = [this](const CMD_MSG& request) {
        // A login restarts the count at 0 and is not counted itself, which matches m_sent in
        // FollowSession.
        const bool isLogin = request.msgId == MessageId::PlayerConnect;
        m_logins += isLogin ? 1 : 0;
        m_received = isLogin ? 0 : m_received + 1;
    };
    servers.options.delay = [this](int connection, std::function<void()> send) {
        // The client has one connection at most, so it has given up any older one.
        if (connection > m_connection)
            m_replies.clear();
        m_connection = std::max(m_connection, connection);
        if (connection == m_connection)
            m_replies.push_back({m_frame + lagFrames, std::move(send)});
    };
}

SteppedNetwork::~SteppedNetwork()
{
    m_servers.options.onRequest = m_otherOnRequest;
    m_servers.options.delay = nullptr;
}

void SteppedNetwork::Attach()
{
    Service<FrameEnd>().network = this;
    NetManager& net = NetManager::Instance();
    net.timing.connectTimeout = Patience;
    net.onSend.Set(*this, [this](std::string_view /*frame*/) {
        // The login goes out before m_session has caught up with the session, so it is left out
        // here too.
        m_sent += NetManager::Instance().SessionNumber() == m_session && IsConnected() ? 1 : 0;
    });
}

void SteppedNetwork::Detach()
{
    Await("the end of the connection", [this] { return !IsOnline(); });
    m_replies.clear();
    m_session = m_unnoticedFrames = 0;
}

void SteppedNetwork::Cut(int unnoticedFrames)
{
    NetManager& net = NetManager::Instance();
    // Taken before the cut, since the report of the loss shows as one more entry.
    const size_t backlog = net.Backlog();
    m_servers.Cut(m_account);
    m_replies.clear();
    Await("the report of the loss", [&] { return net.Backlog() > backlog; });
    m_unnoticedFrames = unnoticedFrames;
    net.SetEnabled(unnoticedFrames == 0);
}

void SteppedNetwork::Kick()
{
    m_servers.Kick(m_account);
}

bool SteppedNetwork::IsOnline()
{
    return !m_account.empty() && m_servers.IsOnline(m_account);
}

bool SteppedNetwork::IsQuiet() const
{
    return m_replies.empty() && NetManager::Instance().Backlog() == 0;
}

void SteppedNetwork::EndFrame()
{
    Await("the account service", [] {
        Web::Poll();
        return !Web::IsBusy();
    });
    FollowSession();
    // A lost connection ends the wait, as its requests may never arrive.
    Await("the requests", [this] { return m_received >= m_sent || !IsConnected(); });
    m_servers.Pump(clockRuns ? Time::Delta() : 0);
    SendDueReplies();
    if (m_unnoticedFrames > 0 && --m_unnoticedFrames == 0)
        NetManager::Instance().SetEnabled(true);
    ++m_frame;
}

void SteppedNetwork::FollowSession()
{
    const int session = NetManager::Instance().SessionNumber();
    if (session == m_session)
        return;
    NetManager::Instance().SetEnabled(true);
    if (session == 0)
        return Detach();

    ++m_loginsAwaited;
    Await("the login", [this] { return m_logins >= m_loginsAwaited; });
    // Skips logins that came in together, so the next session waits for a new one.
    m_loginsAwaited = m_logins;
    m_account = DataManager::Instance().accReal;
    m_session = session;
    m_sent = 0;
}

void SteppedNetwork::SendDueReplies()
{
    NetManager& net = NetManager::Instance();
    size_t backlog = net.Backlog();
    // Only the front is looked at, so replies keep their order under changing lag: one due at
    // frame 105 behind one due at 130 goes out at 130.
    for (; !m_replies.empty() && m_replies.front().dueFrame <= m_frame; m_replies.pop_front(), ++backlog)
        m_replies.front().send();
    Await("the replies", [&] { return net.Backlog() >= backlog || !IsConnected(); });
}

void SteppedNetwork::Await(const char* what, const std::function<bool()>& holds)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!holds())
    {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error(Format("gave up waiting for {0}", what));
        std::this_thread::sleep_for(Pause);
        // Pumped without time, so the servers handle messages while their clock stands.
        m_servers.Pump();
    }
}

} // namespace hexleap
