/*
 * Tries to connect and log in on a thread of its own until an attempt succeeds, the retries run
 * out or the session is stopped. Each try gets a fresh Connection, which also carries the later
 * traffic if it succeeds. Results are posted to the inbox and not called from the network threads.
 */
#include "online/net/LoginSession.h"

#include "engine/core/Console.h"
#include "framework/Prelude.h"
#include "online/net/Connection.h"
#include "online/net/Inbox.h"

namespace hexleap
{
LoginSession::LoginSession(ConnectPlan plan, Inbox& inbox, Reports reports)
    : m_plan(std::move(plan)), m_inbox(inbox), m_reports(std::move(reports))
{
    mConnThread.Start("ConnThread", [this] { LoginTCP(); });
}

LoginSession::~LoginSession()
{
    Stop();
}

void LoginSession::LoginTCP()
{
    // With reconnectTimes at 2 there are three tries: the first two failures report retrying 1 and
    // 2, and the third makes the count 3 and reports gaveUp. Each report follows the pause.
    for (int reconnectCount = 1; !ConnectServer(); ++reconnectCount)
    {
        DropAttempt();
        if (!PauseBeforeRetry())
            return;
        if (reconnectCount > m_plan.reconnectTimes)
        {
            Report(m_reports.gaveUp);
            return;
        }
        Report([retrying = m_reports.retrying, reconnectCount] { retrying(reconnectCount); });
    }
}

bool LoginSession::ConnectServer()
{
    try
    {
        {
            const std::scoped_lock lock(m_lock);
            if (*m_stopped)
                return false;
            m_attempt = std::make_unique<Connection>(m_inbox, [this] { Report(m_reports.lost); });
        }
        Console::Info(Format("开始连接服务器 ip:{0} port:{1}", m_plan.ip, m_plan.port));
        // Runs without m_lock, so that Send, Stop and State need not wait for the time-out.
        return m_attempt->Connect(m_plan);
    }
    catch (const std::exception& error)
    {
        OnConnectError(error.what());
        return false;
    }
}

void LoginSession::OnConnectError(std::string_view err)
{
    Console::Error(Format("connect net error {0}", err));
}

void LoginSession::DropAttempt()
{
    // Declared ahead of the lock, so that its threads are joined after the lock is released.
    std::unique_ptr<Connection> failed;
    const std::scoped_lock lock(m_lock);
    failed = std::move(m_attempt);
}

// False when the session was stopped meanwhile.
bool LoginSession::PauseBeforeRetry()
{
    std::unique_lock lock(m_lock);
    return !m_wake.wait_for(lock, m_plan.timing.retryPause, [this] { return m_stopped->load(); });
}

void LoginSession::Report(std::function<void()> report)
{
    if (*m_stopped)
        return;
    // The flag is tested again when the action runs, since Stop may come in between. The action
    // holds its own copies and uses no member of the session.
    m_inbox.Post([stopped = m_stopped, report = std::move(report)] {
        if (!*stopped)
            report();
    });
}

void LoginSession::Send(std::string frame)
{
    const std::scoped_lock lock(m_lock);
    if (m_attempt)
        m_attempt->Send(std::move(frame));
}

void LoginSession::Stop()
{
    // ConnectServer tests the flag and creates the attempt under this same lock, so it either sees
    // the stop or has an attempt here to be stopped.
    const std::scoped_lock lock(m_lock);
    *m_stopped = true;
    if (m_attempt)
        m_attempt->Stop();
    m_wake.notify_all();
}

bool LoginSession::IsFinished() const
{
    const std::scoped_lock lock(m_lock);
    return mConnThread.IsIdle() && (!m_attempt || m_attempt->IsFinished());
}

ConnectionState LoginSession::State() const
{
    const std::scoped_lock lock(m_lock);
    return m_attempt ? m_attempt->State() : ConnectionState::Disconnect;
}
} // namespace hexleap
