/*
 * Carries one TCP connection from the first attempt to the close. Connect starts an asynchronous
 * connect and waits for its result, and OnConnected queues the login frame and starts the receive
 * and send threads. Incoming bytes pass through the frame reader into the inbox, while outgoing
 * frames wait in a queue and leave one at a time. A loss goes through BeginDisconnect to the
 * owner's callback, whereas Stop closes without calling it. The state and the queue are shared
 * under m_lock.
 */
#include "online/net/Connection.h"

#include "engine/core/Console.h"
#include "framework/Prelude.h"
#include "online/net/Inbox.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <sys/socket.h>

#include <utility>

namespace hexleap
{
using asio::ip::tcp;

struct Connection::Socket
{
    // Declared first and so destroyed last, because the guard and the stream both refer to it. The
    // guard keeps run() from returning while no operation is pending, as when the send queue is
    // empty.
    asio::io_context completions;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(completions);
    tcp::socket stream{completions};

    // Wakes a blocked read and tells the peer. The descriptor itself stays until no thread can be using it.
    void Shutdown()
    {
        std::error_code notConnected;
        stream.shutdown(tcp::socket::shutdown_both, notConnected);
    }

    void End()
    {
        Shutdown();
        // The work guard is still held, so run() would not return without this. Handlers that have
        // not started by then are not run.
        completions.stop();
    }
};

Connection::Connection(Inbox& inbox, std::function<void()> onLoss)
    : m_inbox(inbox), m_onLoss(std::move(onLoss)), mClientSocket(std::make_unique<Socket>())
{
}

Connection::~Connection()
{
    // Without this the threads could stay blocked in a read or in run(), and m_threads would wait
    // for them in vain.
    Stop();
}

bool Connection::Connect(const ConnectPlan& plan)
{
    std::unique_lock lock(m_lock);
    if (m_stopped)
        return false;
    BeginConnect(plan);
    // Waiting releases m_lock, which OnConnected needs. If no answer comes in time, the state set
    // below makes a late completion return without starting any thread.
    m_cond.wait_for(lock, plan.timing.connectTimeout, [this] { return m_state != ConnectionState::Connecting; });
    if (!m_hasConnected)
        SetState(ConnectionState::Disconnect);
    // The flag is returned, not the state: a connection made and lost again before this thread
    // wakes still counts as a success, and onLoss reports its end.
    return m_hasConnected;
}

void Connection::BeginConnect(const ConnectPlan& plan)
{
    // Ports 0 and 70000 are refused, 65535 is accepted. The address must be a numeric IPv4 one, or
    // make_address_v4 throws too. LoginSession::ConnectServer catches both.
    if (plan.port <= 0 || !std::in_range<std::uint16_t>(plan.port))
        throw std::invalid_argument("invalid port");
    const tcp::endpoint server(asio::ip::make_address_v4(plan.ip), static_cast<std::uint16_t>(plan.port));
    mClientSocket->stream.open(tcp::v4());
    mClientSocket->stream.set_option(tcp::no_delay(true));
    mClientSocket->stream.async_connect(server, [this, plan](std::error_code error) { OnConnected(plan, error); });
    m_threads.Start("NetCompletion", [this] { mClientSocket->completions.run(); });
}

void Connection::OnConnected(const ConnectPlan& plan, std::error_code error)
{
    const std::scoped_lock lock(m_lock);
    if (m_state != ConnectionState::Connecting)
        return; // too late: the attempt was given up or closed
    if (error)
    {
        Console::Info(Format("tcp connect fail:-1 ({0})", error.message()));
        SetState(ConnectionState::Disconnect);
        return;
    }
    Console::Info("tcp connect success");
    // Send drops frames until the state is Connected, so nothing can get into the queue ahead of
    // the login frame.
    m_sendQue.emplace_back(plan.loginFrame);
    // Both threads need m_lock before they look at the state, so neither sees it until Connected
    // is set below. Otherwise the send loop could end at once, or an early loss be ignored.
    m_threads.Start("RecvThread", [this] { OnMessage(); });
    m_threads.Start("SendThread", [this] { SendThread(); });
    m_hasConnected = true;
    SetState(ConnectionState::Connected);
    Console::Info(Format("connect to server success{0}:{1}!", plan.ip, plan.port));
}

void Connection::OnMessage()
{
    while (Receive())
    {
    }
    Console::Info("exit recv thread");
    const std::scoped_lock lock(m_lock);
    BeginDisconnect();
}

// One read. False when the stream has ended.
bool Connection::Receive()
{
    const std::span<char> space = m_reader.Space();
    std::error_code error;
    const std::size_t count = mClientSocket->stream.receive(asio::buffer(space.data(), space.size()), 0, error);
    // This is tested before the error, because the shutdown made by Stop also ends the read and
    // should not be logged as a loss.
    if (m_stopped)
    {
        Console::Info("登出游戏网络断开");
        return false;
    }
    if (error == asio::error::interrupted)
        return true;
    if (error == asio::error::eof)
    {
        Console::Info(m_reader.IsReadingHeader() ? "accept head data len == 0" : "accept body data len == 0");
        return false;
    }
    const FrameReader::Status status = m_reader.Commit(count);
    if (error || status == FrameReader::Status::Oversized)
    {
        Console::Info("本地网络断开");
        return false;
    }
    if (status == FrameReader::Status::Complete)
        OnRecvCmd();
    return true;
}

void Connection::OnRecvCmd()
{
    m_inbox.Push(m_reader.Take());
}

void Connection::Send(std::string frame)
{
    const std::scoped_lock lock(m_lock);
    if (m_state != ConnectionState::Connected)
        return;
    m_sendQue.emplace_back(std::move(frame));
    NotifyCanSend();
}

// Only starts a run of sends; each completion then takes the next frame itself.
void Connection::SendThread()
{
    std::unique_lock lock(m_lock);
    while (m_state == ConnectionState::Connected)
    {
        // A frame in m_curSend means that a send is under way, and a second must not start beside
        // it. The lock is held from this test until the wait, so no notification falls between
        // them.
        if (!m_curSend)
            SendAsync();
        m_cond.wait(lock);
    }
}

void Connection::SendAsync()
{
    // An empty m_curSend marks the sender as idle. If the queue is empty too, it stays so until
    // Send wakes the send thread.
    m_curSend.reset();
    if (m_sendQue.empty())
        return;
    m_curSend = std::move(m_sendQue.front());
    m_sendQue.pop_front();
    ContinueSend();
}

void Connection::ContinueSend()
{
    // The buffer only points into m_curSend, which must stay in place until the completion. A send
    // may take part of a frame, and OnSendData then comes back here for the rest.
    mClientSocket->stream.async_send(asio::buffer(m_curSend->GetBuf() + m_curSend->GetPos(), m_curSend->GetLen()),
                                     [this](std::error_code error, std::size_t count) { OnSendData(error, count); });
}

void Connection::OnSendData(std::error_code error, std::size_t count)
{
    const std::scoped_lock lock(m_lock);
    // The count is booked even after a disconnect, because OnClose asks whether this frame has
    // left completely.
    m_curSend->AddPos(count);
    if (m_state != ConnectionState::Connected)
        return;
    if (error)
    {
        Console::Error(Format("send failed: {0}", error.message()));
        BeginDisconnect();
        return;
    }
    if (m_curSend->IsFinish())
        SendAsync();
    else
        ContinueSend();
}

// Whichever thread notices the loss first starts this; after that, and after Stop(), it does nothing.
void Connection::BeginDisconnect()
{
    if (m_state != ConnectionState::Connected)
        return;
    SetState(ConnectionState::Disconnect);
    // Posted, not called, because the caller holds m_lock and OnBeginReconnect locks it again.
    asio::post(mClientSocket->completions, [this] { OnBeginReconnect(); });
}

void Connection::OnBeginReconnect()
{
    {
        // The lock ends with this block, so the callback runs without it and may use the
        // connection.
        const std::scoped_lock lock(m_lock);
        mClientSocket->Shutdown();
    }
    if (!m_stopped)
        m_onLoss();
}

void Connection::Stop()
{
    const std::scoped_lock lock(m_lock);
    if (m_stopped.exchange(true))
        return;
    // While connected, the close takes its turn on the completion thread after completions already
    // queued there. In any other state there is nothing to flush.
    if (m_state == ConnectionState::Connected)
        asio::post(mClientSocket->completions, [this] { OnClose(); });
    else
        mClientSocket->End();
    SetState(ConnectionState::Disconnect);
}

void Connection::OnClose()
{
    const std::scoped_lock lock(m_lock);
    // If a frame has left only in part, further frames would land in the middle of it, so the
    // queue is then dropped unsent.
    if (!m_curSend || m_curSend->IsFinish())
        FlushWithoutWaiting();
    m_sendQue.clear();
    mClientSocket->End();
}

// A log-out sends its farewell and closes in one frame, before the send thread has woken.
void Connection::FlushWithoutWaiting()
{
    for (const SendState& frame : m_sendQue)
    {
        const auto socket = mClientSocket->stream.native_handle();
        // Stops at the first frame that the kernel does not take whole, for the same reason. The
        // flags keep the call from blocking and from raising SIGPIPE.
        if (std::cmp_not_equal(::send(socket, frame.GetBuf(), frame.GetLen(), MSG_DONTWAIT | MSG_NOSIGNAL),
                               frame.GetLen()))
            return;
    }
}

void Connection::SetState(ConnectionState state)
{
    m_state = state;
    m_cond.notify_all();
}
} // namespace hexleap
