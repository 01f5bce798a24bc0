#pragma once

#include "online/protocol/CMD_MSG.h"
#include "online/protocol/ProtoManger.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace hexleap::standin
{

// The game protocol's TCP side: turns sockets into numbered connections and bytes into messages. It has no thread of
// its own and works only within Poll.
class Listener
{
public:
    struct Event
    {
        int connection = 0;
        std::optional<CMD_MSG> message; // nothing when the connection has ended
    };

    // Port 0 takes a free one. Throws std::runtime_error when the address is not loopback or cannot be bound.
    Listener(const std::string& host, int port, const FrameMarker& marker);
    ~Listener();

    int Port() const;
    // Waits at most `patience` for the first thing to happen.
    std::vector<Event> Poll(std::chrono::milliseconds patience);
    void Send(int connection, const CMD_MSG& message);
    // At once, and without an event.
    void Close(int connection);

private:
    struct Sockets;
    std::unique_ptr<Sockets> m_sockets;
};

} // namespace hexleap::standin
