/*
 * Plays the server's end of a connection with blocking socket calls, one client at a time. Waits
 * go through poll with a limit, so a client that stays silent fails a test instead of hanging it.
 * Accept replaces the present client, Read gathers bytes in the frame reader until a request is
 * complete, and the destructor closes both sockets.
 */
#include "online/ScriptedPeer.h"

#include "support/Loopback.h"
#include "support/NetProbe.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

namespace hexleap
{
namespace
{

constexpr std::chrono::milliseconds Patience{10'000};

bool IsReadable(int socket, std::chrono::milliseconds patience)
{
    pollfd watched{socket, POLLIN, 0};
    return poll(&watched, 1, static_cast<int>(patience.count())) == 1;
}

} // namespace

// The condition is checked before the first step, so one that already holds runs no step at all.
bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (step)
            step();
    }
    return true;
}

ScriptedPeer::ScriptedPeer() : ip(OwnLoopbackAddress()), m_listener(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in the address is zero, so the kernel picks a free one, and getsockname then tells
    // which.
    if (bind(m_listener, generic, size) != 0 || getsockname(m_listener, generic, &size) != 0)
        throw std::runtime_error("No port on " + ip);
    port = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer()
{
    HangUp();
    close(m_listener);
}

void ScriptedPeer::Listen(int backlog) const
{
    listen(m_listener, backlog);
}

bool ScriptedPeer::HasCaller() const
{
    return IsReadable(m_listener, {});
}

bool ScriptedPeer::Accept()
{
    HangUp();
    // A partial frame from the last client must not be joined to the first bytes of the next.
    m_reader = {};
    if (IsReadable(m_listener, Patience))
        m_client = accept(m_listener, nullptr, nullptr);
    return m_client >= 0;
}

void ScriptedPeer::HangUp()
{
    if (m_client >= 0)
        close(std::exchange(m_client, -1));
}

void ScriptedPeer::Abort()
{
    // Lingering for zero seconds makes close send a reset instead of the usual end of stream.
    const linger atOnce{1, 0};
    setsockopt(m_client, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    HangUp();
}

void ScriptedPeer::Write(std::string_view bytes) const
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error return, where SIGPIPE would
    // end the process.
    if (std::cmp_not_equal(send(m_client, bytes.data(), bytes.size(), MSG_NOSIGNAL), bytes.size()))
        throw std::runtime_error("The peer could not write");
}

std::string ScriptedPeer::Read()
{
    while (IsReadable(m_client, Patience))
    {
        const std::span<char> space = m_reader.Space();
        const ssize_t count = recv(m_client, space.data(), space.size(), 0);
        // A reset gives -1 and an orderly end 0, and both read as "closed".
        if (count <= 0)
            return "closed";
        if (m_reader.Commit(static_cast<size_t>(count)) == FrameReader::Status::Complete)
            return DescribeRequest(m_reader.Take());
    }
    return "silent";
}

} // namespace hexleap
