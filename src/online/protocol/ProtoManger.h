#pragma once

#include "online/protocol/CMD_MSG.h"
#include "online/protocol/MessagesFwd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexleap
{
// The four bytes, in wire order, by which the server knows this client's frames.
using FrameMarker = std::array<std::uint8_t, 4>;

// Turns messages into bodies and frames, and back. A frame is four zero bytes, the id and the body's length (16 bits
// each, low byte first), the marker, and the body.
class ProtoManger
{
public:
    static constexpr std::size_t HEADER_SIZE = 12;
    static constexpr std::size_t IdOffset = 4;
    static constexpr std::size_t LengthOffset = 6;
    static constexpr std::size_t MarkerOffset = 8;
    static constexpr std::size_t MaxBodySize = 0xffff;

    // The body of a message. A scalar or string that equals its declared default is left out even if it was set.
    static std::string ProtobufSerializer(const google::protobuf::Message& message);

    // Nothing when the bytes are not a valid encoding.
    template <typename T>
    static std::optional<T> ProtobufDeserialize(const std::string& data)
    {
        std::optional<T> message(std::in_place);
        if (!message->ParseFromString(data))
            message.reset();
        return message;
    }

    // A whole frame; nothing when the body is too long for the length field.
    static std::optional<std::string> PackProtobufCmd(int msg_id, const google::protobuf::Message& msg,
                                                      const FrameMarker& marker = {});
    static std::optional<std::string> PackCmd(int msg_id, std::string_view body, const FrameMarker& marker = {});

    // The message in one whole frame.
    static CMD_MSG UnpackCmdMsg(std::string_view frame);

    // Two other framings, which the game servers do not speak: text behind two type words, and a payload behind its
    // own length plus two (nothing when that does not fit 16 bits).
    static std::string PackJsonCmd(std::uint16_t serviceType, std::uint16_t commandType, std::string_view json);
    static std::optional<std::string> TcpPacker(std::string_view payload);
};
} // namespace hexleap
