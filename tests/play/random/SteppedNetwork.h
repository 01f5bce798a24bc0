#pragma once

#include "engine/core/Ref.h"
#include "support/StandIn.h"

#include <deque>
#include <functional>
#include <string>

namespace hexleap
{

// Ties the sockets and threads between the client and the stand-in to the frames. A frame ends only when all that it
// sent has arrived, and a reply takes a set number of frames, so a run goes the same way on any machine.
class SteppedNetwork : public engine::Tracked
{
public:
    explicit SteppedNetwork(StandIn& servers);
    ~SteppedNetwork();

    // For every client that is started. The network must outlive it.
    void Attach();
    // The client has ended: waits until the servers know.
    void Detach();

    // Only while online. The replies that are under way are lost, and the client notices only after that many frames.
    void Cut(int unnoticedFrames);
    void Kick();

    // Whose connection the servers hold, or held last.
    const std::string& Account() const { return m_account; }
    bool IsOnline();
    // Nothing is under way or unnoticed.
    bool IsQuiet() const;

    int lagFrames = 0;
    // Whether time passes on the servers.
    bool clockRuns = true;

private:
    class FrameEnd;

    struct Reply
    {
        long dueFrame;
        std::function<void()> send;
    };

    void EndFrame();
    void FollowSession();
    void SendDueReplies();
    void Await(const char* what, const std::function<bool()>& holds);

    StandIn& m_servers;
    std::function<void(const CMD_MSG&)> m_otherOnRequest;
    std::string m_account;
    std::deque<Reply> m_replies;
    long m_frame = 0;
    int m_unnoticedFrames = 0;
    int m_session = 0;    // the client's number for the connection
    int m_connection = 0; // and the servers'
    int m_logins = 0;
    int m_loginsAwaited = 0;
    int m_sent = 0; // requests since the login
    int m_received = 0;
};

} // namespace hexleap
