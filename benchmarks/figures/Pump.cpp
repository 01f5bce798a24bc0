// What it costs to get messages from the socket to their handler.

#include "Figure.h"
#include "Meters.h"

#include "engine/scene/World.h"
#include "online/net/NetManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/DataViewer.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <array>
#include <stdexcept>
#include <thread>

namespace hexleap
{
namespace
{

using asio::ip::tcp;

// Enough to make the cost of one message readable: a run of 50 ms comes to half a microsecond a
// message.
constexpr int MessageCount = 100'000;
constexpr int Runs = 7;
constexpr double Median = 0.5;
constexpr double PatienceSeconds = 30;

// A server on loopback that sends each caller all the messages.
class Flood
{
public:
    Flood() : m_thread([this] { Serve(); }) {}
    // Ends the wait for the next caller.
    ~Flood() { shutdown(m_acceptor.native_handle(), SHUT_RDWR); }

    tcp::endpoint Address() const { return m_acceptor.local_endpoint(); }

private:
    static std::string AllFrames()
    {
        const std::string frame = ProtoManger::PackCmd(MessageId::GameOpRep, "\x10\x04\x18\x01").value();
        std::string frames;
        for (int i = 0; i < MessageCount; ++i)
            frames += frame;
        return frames;
    }

    void Serve()
    {
        // Callers are served one after another. Each caller's errors go to hungUp, so one that
        // leaves early does not end the loop; a failed accept does.
        for (std::error_code closed; !closed;)
        {
            tcp::socket caller = m_acceptor.accept(closed);
            std::error_code hungUp;
            asio::write(caller, asio::buffer(m_frames), hungUp);
            // Reads until the caller hangs up, so that the socket is not closed while the caller
            // may still be reading.
            std::string ignored;
            asio::read(caller, asio::dynamic_buffer(ignored), hungUp);
        }
    }

    const std::string m_frames = AllFrames();
    asio::io_context m_io;
    // Port 0 lets the system choose a free port, which Address() reads back.
    tcp::acceptor m_acceptor{m_io, {asio::ip::address_v4::loopback(), 0}};
    // Declared last, so that the thread starts when the frames and the acceptor exist, and is
    // joined before they go. The destructor's body has shut the acceptor down by then; without
    // that the join would wait for ever.
    std::jthread m_thread;
};

void ReadBare(const tcp::endpoint& server)
{
    asio::io_context io;
    tcp::socket stream(io);
    stream.connect(server);
    std::array<char, ProtoManger::HEADER_SIZE> header{};
    std::array<char, ProtoManger::MaxBodySize> body{};
    for (int i = 0; i < MessageCount; ++i)
    {
        asio::read(stream, asio::buffer(header));
        const size_t length = DataViewer::ReadUshortLe({header.data(), header.size()}, ProtoManger::LengthOffset);
        asio::read(stream, asio::buffer(body, length));
    }
}

void ReadAsTheGame(const tcp::endpoint& server)
{
    DataManager::Instance().ip = server.address().to_string();
    DataManager::Instance().port = server.port();
    NetManager& net = NetManager::Instance();
    const Tracked owner;
    int handled = 0;
    // Listens before logging in, so that no message can come ahead of its handler.
    net.AddNetListener(MessageId::GameOpRep, owner, [&](const CMD_MSG*) { ++handled; });
    net.OnLoginTCP();
    for (const double deadline = NowSeconds() + PatienceSeconds; handled < MessageCount && NowSeconds() < deadline;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        World::Current().Step(0);
    }
    // Closes before the count is checked, so that the connection ends even when the check throws.
    net.OnCloseSocket();
    if (handled != MessageCount)
        throw std::runtime_error("the messages did not arrive");
}

// One server lasts for all the runs, and its frames are packed before the first is timed. Each run
// connects anew, so connecting is part of its time.
double MedianMilliseconds(void (*read)(const tcp::endpoint&))
{
    Flood flood;
    return PercentileMilliseconds(Runs, Median, [&] { read(flood.Address()); });
}

const Figure Pump("pump", [](const Floor&) {
    Console::SetSink([](Console::Severity, std::string_view) {});
    World world;
    const double game = MedianMilliseconds(ReadAsTheGame);
    // The bare loop is what the game is held against, not the game's work, and is not slowed down with it.
    const double slowdown = Slowdown();
    SetSlowdown(0);
    const double bare = MedianMilliseconds(ReadBare);
    SetSlowdown(slowdown);
    // The game may take twice as long as the bare loop: if that needs 20 ms, the budget is 40.
    return Reading{game, 2 * bare};
});

} // namespace
} // namespace hexleap
