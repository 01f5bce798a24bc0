#pragma once

#include "framework/Prelude.h"
#include "online/protocol/CMD_MSG.h"
#include "online/protocol/MessagesFwd.h"

#include <string>
#include <vector>

namespace hexleap
{

// Fills a message from Protocol Buffers text; throws on a mistake.
void ParseMessageText(const std::string& text, google::protobuf::Message& message);

// FromText<CoordChess>("x: 2 y: -1")
template <class Message>
Message FromText(const std::string& text)
{
    Message message;
    ParseMessageText(text, message);
    return message;
}

// Plays the server without a socket: it hands messages to the handlers and records what the client sends.
//
//   net.Receive<packetw2c_game_op_rep>("opType: 2 result: 1");
//   EXPECT_THAT(net.TakeSent(), ElementsAre("5091 opType: 8 param: 100"));
class NetProbe : public Tracked
{
public:
    NetProbe();

    // The handlers have run when these return.
    template <class Message>
    void Receive(const Message& message) const
    {
        Push(message.packet_id(), message);
    }
    template <class Message>
    void Receive(const char* text) const
    {
        Receive(FromText<Message>(text));
    }

    // What was sent since the last call: each as its id and, after a blank, its fields on one line.
    std::vector<std::string> TakeSent();

private:
    static void Push(int msgId, const google::protobuf::Message& message);

    std::vector<CMD_MSG> m_sent;
};

// A request as NetProbe::TakeSent writes it.
std::string DescribeRequest(const CMD_MSG& request);

} // namespace hexleap
