#pragma once

#include "online/protocol/FrameReader.h"
#include "standin/Wire.h"
#include "support/StandIn.h"

#include <functional>

namespace hexleap::standin
{

// Speaks to the servers over real sockets, one request at a time, and pumps them while it waits. A wait that runs out
// throws.
class ScriptedClient
{
public:
    explicit ScriptedClient(StandIn& servers, std::string name = StandIn::DefaultAccount);
    ScriptedClient(const ScriptedClient&) = delete;
    ScriptedClient& operator=(const ScriptedClient&) = delete;
    ~ScriptedClient();

    // The whole way in, from the server list. Gives the reply to the question where the player is.
    packetw2c_game_op_rep LogIn();
    // False when the account service gives no token.
    bool FetchToken(const std::string& passwordDigest);
    void OpenSocket();
    // Opens a socket and gives the result of logging in on it.
    int Connect();

    void SendBytes(std::string_view bytes) const;
    void Send(const CMD_MSG& message) const;
    void AwaitClose();

    // Takes the first message of that class that `fits`; others stay for later.
    template <class Message>
    Message Await(const std::function<bool(const Message&)>& fits = [](const Message&) { return true; })
    {
        const auto decode = [](const CMD_MSG& m) { return ProtoManger::ProtobufDeserialize<Message>(m.body).value(); };
        return decode(Take([&](const CMD_MSG& m) { return m.msgId == Message().packet_id() && fits(decode(m)); }));
    }

    template <class Reply, class Request>
    Reply Ask(const Request& request)
    {
        Send(Encode(request));
        return Await<Reply>();
    }

    msg_account_info Snapshot() { return Ask<packetw2c_ask_login_result>(packetc2w_ask_login()).account_info(); }
    void SendOp(int operation, const Route& path = {}, int param = 0) const;
    packetw2c_game_op_rep Op(int operation, const Route& path = {}, int param = 0);
    packetw2c_game_op_notify Notice(int event);
    packetw2c_actor_rep Actor(int operation, int param = 0, int param2 = 0, const std::string& text = "");

    PlayerConnect credentials;

private:
    std::string Post(const std::string& path, const std::string& form) const;
    CMD_MSG Take(const std::function<bool(const CMD_MSG&)>& fits);
    void PumpUntil(const std::function<bool()>& done);

    StandIn& m_servers;
    std::string m_name;
    int m_socket = -1;
    bool m_isClosed = false;
    FrameReader m_reader;
    std::vector<CMD_MSG> m_inbox;
};

} // namespace hexleap::standin
