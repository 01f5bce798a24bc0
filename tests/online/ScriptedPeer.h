#pragma once

#include "online/protocol/FrameReader.h"

#include <functional>
#include <string>
#include <vector>

namespace hexleap
{

// Runs `step` until the condition holds. False after ten real seconds.
bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step = {});

// A game server on loopback that does only what the test tells it to, on the test's own thread.
class ScriptedPeer
{
public:
    // The port is taken at once, and refuses connections until Listen.
    ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;
    ~ScriptedPeer();

    void Listen(int backlog = 64) const;
    bool HasCaller() const;
    // Hangs up on the present client, and waits for the next.
    bool Accept();
    void HangUp();
    // Hangs up with a reset.
    void Abort();

    void Write(std::string_view bytes) const;
    // The next request as DescribeRequest writes it, or "closed".
    std::string Read();
    std::string_view LastHeader() const { return m_reader.Header(); }

    const std::string ip;
    int port = 0;

private:
    int m_listener = -1;
    int m_client = -1;
    FrameReader m_reader;
};

} // namespace hexleap
