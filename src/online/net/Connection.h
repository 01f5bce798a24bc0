#pragma once

#include "online/net/ConnectPlan.h"
#include "online/net/SendState.h"
#include "online/net/ThreadGroup.h"
#include "online/protocol/FrameReader.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace hexleap
{
class Inbox;

// One attempt to connect and, if it succeeds, the connection: a socket with its completion, receive and send threads.
// It is never reused, so nothing of an old attempt can disturb a newer one.
class Connection
{
public:
    // `onLoss` runs at most once, on the completion thread, and never because of Stop().
    Connection(Inbox& inbox, std::function<void()> onLoss);
    ~Connection();

    // Blocks the connect thread for at most the plan's time-out. On success the login frame is the first to leave.
    bool Connect(const ConnectPlan& plan);

    // Drops the frame unless connected.
    void Send(std::string frame);

    // Tells every thread to end, without waiting for them. Of the queued frames, only what the kernel takes at once
    // leaves.
    void Stop();

    bool IsFinished() const { return m_threads.IsIdle(); }
    ConnectionState State() const { return m_state; }

private:
    struct Socket;

    void OnConnected(const ConnectPlan& plan, std::error_code error);
    void OnMessage();
    bool Receive();
    void OnRecvCmd();
    void NotifyCanSend() { m_cond.notify_all(); }
    void SendThread();
    void OnSendData(std::error_code error, std::size_t count);
    void OnBeginReconnect();
    void OnClose();

    // These expect m_lock to be held.
    void BeginConnect(const ConnectPlan& plan);
    void SendAsync();
    void ContinueSend();
    void FlushWithoutWaiting();
    void BeginDisconnect();
    void SetState(ConnectionState state);

    Inbox& m_inbox;
    std::function<void()> m_onLoss;
    FrameReader m_reader;

    // Guards the send queue, changes of state, and every use of the socket but the receive thread's read.
    std::mutex m_lock;
    std::condition_variable m_cond;
    std::atomic<ConnectionState> m_state = ConnectionState::Connecting;
    std::atomic<bool> m_stopped = false;
    bool m_hasConnected = false;
    std::deque<SendState> m_sendQue;
    std::optional<SendState> m_curSend;

    std::unique_ptr<Socket> mClientSocket;
    ThreadGroup m_threads; // last, so that the threads have ended before anything else goes
};
} // namespace hexleap
