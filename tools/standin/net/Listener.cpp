/*
 * Accepts loopback connections, cuts their bytes into messages and writes messages back, all on
 * the caller's thread. Handlers for accepting, reading and writing each start their successor, and
 * they run only while Poll or Send drives the io context. What they find is gathered as events,
 * which Poll hands over.
 */
#include "standin/net/Listener.h"

#include "online/protocol/FrameReader.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

namespace hexleap::standin
{

using asio::ip::tcp;

namespace
{
// A peer that lets this much pile up has stopped reading.
constexpr std::size_t MaxBacklog = 1 << 20;

struct Connection
{
    int id;
    tcp::socket socket;
    FrameReader reader;
    // Belongs to the write under way and must not change until that ends; new frames gather in the
    // backlog meanwhile.
    std::string writing;
    std::string backlog;
};
} // namespace

struct Listener::Sockets
{
    using Peer = std::shared_ptr<Connection>;

    void Accept()
    {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error)
            {
                socket.set_option(tcp::no_delay(true), error);
                const Peer peer(new Connection{++lastId, std::move(socket)});
                Read(peers[peer->id] = peer);
            }
            // Also follows a failed accept. A pending accept keeps the io context from running out
            // of work, which would stop it and make later polls do nothing.
            Accept();
        });
    }

    void Read(const Peer& peer)
    {
        const std::span<char> space = peer->reader.Space();
        // Holding the peer keeps the reader's buffer alive until the read completes, even if the
        // connection is closed before.
        const auto done = [this, peer](std::error_code error, std::size_t count) {
            if (error || !peer->socket.is_open() || !Digest(*peer, count))
                return Drop(peer->id);
            Read(peer);
        };
        peer->socket.async_read_some(asio::buffer(space.data(), space.size()), done);
    }

    // False when the bytes are not a frame of our client's.
    bool Digest(Connection& peer, std::size_t count)
    {
        const FrameReader::Status status = peer.reader.Commit(count);
        // Once the header is whole it is checked at once, so a foreign peer is dropped without
        // waiting for its body.
        if (status == FrameReader::Status::NeedMore)
            return peer.reader.IsReadingHeader() || IsOurs(peer.reader.Header());
        if (status == FrameReader::Status::Oversized || !IsOurs(peer.reader.Header()))
            return false;
        events.push_back({peer.id, peer.reader.Take()});
        return true;
    }

    bool IsOurs(std::string_view header) const
    {
        // All bytes before IdOffset must be zero. A header of zeros alone gives npos, which passes
        // here and leaves the decision to the marker.
        return header.find_first_not_of('\0') >= ProtoManger::IdOffset &&
               std::memcmp(header.data() + ProtoManger::MarkerOffset, marker.data(), marker.size()) == 0;
    }

    void Write(const Peer& peer)
    {
        // Only one write runs at a time. Its handler calls back here, so frames added meanwhile go
        // out together in the next one.
        if (!peer->writing.empty() || peer->backlog.empty())
            return;
        peer->writing.swap(peer->backlog);
        asio::async_write(peer->socket, asio::buffer(peer->writing), [this, peer](std::error_code error, std::size_t) {
            if (error)
                return Drop(peer->id);
            peer->writing.clear();
            Write(peer);
        });
    }

    bool Close(int id)
    {
        const auto entry = peers.extract(id);
        std::error_code ignored;
        if (entry)
            entry.mapped()->socket.close(ignored);
        return !entry.empty();
    }

    void Drop(int id)
    {
        // Only the first removal finds the entry, so a failing read and a failing write of one
        // connection give a single event, and a connection closed through Listener::Close gives
        // none.
        if (Close(id))
            events.push_back({id});
    }

    // Declared first and so destroyed last, as the acceptor and the sockets depend on it.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    FrameMarker marker{};
    std::map<int, Peer> peers;
    std::vector<Event> events;
    int lastId = 0;
};

Listener::Listener(const std::string& host, int port, const FrameMarker& marker)
    : m_sockets(std::make_unique<Sockets>())
{
    std::error_code error;
    const auto address = asio::ip::make_address_v4(host, error);
    if (error || !address.is_loopback())
        throw std::runtime_error(host + " is not a loopback address of the form 127.x.x.x");
    m_sockets->marker = marker;
    m_sockets->acceptor = tcp::acceptor(m_sockets->io, {address, static_cast<unsigned short>(port)});
    m_sockets->Accept();
}

Listener::~Listener() = default;

int Listener::Port() const
{
    return m_sockets->acceptor.local_endpoint().port();
}

std::vector<Listener::Event> Listener::Poll(std::chrono::milliseconds patience)
{
    // Send can leave events behind, and those are handed over without waiting. Otherwise one
    // handler is awaited, and the poll below runs whatever else is ready.
    if (patience.count() > 0 && m_sockets->events.empty())
        m_sockets->io.run_one_for(patience);
    m_sockets->io.poll();
    return std::exchange(m_sockets->events, {});
}

void Listener::Send(int connection, const CMD_MSG& message)
{
    const auto found = m_sockets->peers.find(connection);
    if (found == m_sockets->peers.end())
        return;
    // A copy, because a handler run by the poll below may remove the map's entry.
    const Sockets::Peer peer = found->second;
    const auto frame = ProtoManger::PackCmd(message.msgId, message.body, m_sockets->marker);
    // The backlog is measured before the new frame is added, so it can pass the limit by one
    // frame. Drop, unlike Close, lets the owner learn of the end from the next Poll.
    if (!frame || peer->backlog.size() > MaxBacklog)
        return m_sockets->Drop(connection);
    peer->backlog += *frame;
    m_sockets->Write(peer);
    m_sockets->io.poll();
}

void Listener::Close(int connection)
{
    m_sockets->Close(connection);
}

} // namespace hexleap::standin
