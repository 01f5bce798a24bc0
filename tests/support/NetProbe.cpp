/*
 * Stands between a test and NetManager, turning messages into text and back. Sent frames are
 * unpacked and kept until TakeSent describes them, while Push serializes a message and hands it
 * over as if received. DescribeRequest knows a fixed list of request types.
 */
#include "support/NetProbe.h"

#include "online/net/NetManager.h"
#include "online/protocol/Messages.h"

#include <google/protobuf/text_format.h>

#include <stdexcept>

namespace hexleap
{
namespace
{

template <class... Requests>
std::string FieldsOf(const CMD_MSG& request)
{
    std::string text;
    // Tried once for each type in the list; only the one whose id matches and whose body parses
    // sets the text.
    const auto print = [&](auto message) {
        if (message.packet_id() != request.msgId || !message.ParseFromString(request.body))
            return;
        google::protobuf::TextFormat::Printer printer;
        printer.SetSingleLineMode(true);
        printer.SetUseUtf8StringEscaping(true);
        printer.SetUseShortRepeatedPrimitives(true);
        printer.PrintToString(message, &text);
    };
    (print(Requests()), ...);
    return text;
}

} // namespace

void ParseMessageText(const std::string& text, google::protobuf::Message& message)
{
    if (!google::protobuf::TextFormat::ParseFromString(text, &message))
        throw std::invalid_argument("Not a " + message.GetTypeName() + ": " + text);
}

std::string DescribeRequest(const CMD_MSG& request)
{
    // A request of a type not listed here comes out as its bare id, so add the type to see its
    // fields.
    std::string text = std::to_string(request.msgId) + " " +
                       FieldsOf<packetc2center_player_connect, packetc2w_game_op_req, packetc2w_use_skill_req,
                                packetc2w_use_item_req, packetc2w_actor_req, packetc2w_shop_turnable_req,
                                packetc2w_see_adv_req, packetc2w_bag_item_use_req, packetc2w_mails_req>(request);
    text.pop_back(); // the last field, or else the id, ends with a blank
    return text;
}

NetProbe::NetProbe()
{
    NetManager::Instance().onSend.Set(
        *this, [this](std::string_view frame) { m_sent.push_back(ProtoManger::UnpackCmdMsg(frame)); });
}

void NetProbe::Push(int msgId, const google::protobuf::Message& message)
{
    NetManager::Instance().PushMsg({msgId, ProtoManger::ProtobufSerializer(message)});
}

std::vector<std::string> NetProbe::TakeSent()
{
    std::vector<std::string> lines;
    for (const CMD_MSG& request : std::exchange(m_sent, {}))
        lines.push_back(DescribeRequest(request));
    return lines;
}

} // namespace hexleap
