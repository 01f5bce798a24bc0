#pragma once

#include "online/net/ConnectPlan.h"
#include "online/net/ThreadGroup.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace hexleap
{
class Connection;
class Inbox;

// One connect-and-login: the connect thread, which makes attempts until one succeeds or the retries are used up, and
// then the connection that it made.
class LoginSession
{
public:
    // All run on the main loop, and none after Stop().
    struct Reports
    {
        std::function<void(int failures)> retrying;
        std::function<void()> gaveUp;
        std::function<void()> lost;
    };

    LoginSession(ConnectPlan plan, Inbox& inbox, Reports reports);
    ~LoginSession();

    void Send(std::string frame);

    // Does not wait. Once IsFinished(), the destructor will not wait either.
    void Stop();
    bool IsFinished() const;

    ConnectionState State() const;

private:
    void LoginTCP();
    bool ConnectServer();
    static void OnConnectError(std::string_view err);
    void DropAttempt();
    bool PauseBeforeRetry();
    void Report(std::function<void()> report);

    const ConnectPlan m_plan;
    Inbox& m_inbox;
    const Reports m_reports;

    // Shared with the posted reports, which may outlive the session.
    const std::shared_ptr<std::atomic<bool>> m_stopped = std::make_shared<std::atomic<bool>>(false);

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::unique_ptr<Connection> m_attempt;
    ThreadGroup mConnThread; // last, so that it has ended before anything else goes
};
} // namespace hexleap
