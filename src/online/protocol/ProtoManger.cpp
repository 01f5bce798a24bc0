#include "online/protocol/ProtoManger.h"

#include "online/protocol/DataViewer.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace hexleap
{
namespace
{
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

bool HoldsDefault(const Message& message, const FieldDescriptor* field)
{
    const auto& values = *message.GetReflection();
    switch (field->cpp_type())
    {
    case FieldDescriptor::CPPTYPE_INT32:
        return values.GetInt32(message, field) == field->default_value_int32();
    case FieldDescriptor::CPPTYPE_UINT32:
        return values.GetUInt32(message, field) == field->default_value_uint32();
    case FieldDescriptor::CPPTYPE_INT64:
        return values.GetInt64(message, field) == field->default_value_int64();
    case FieldDescriptor::CPPTYPE_BOOL:
        return values.GetBool(message, field) == field->default_value_bool();
    case FieldDescriptor::CPPTYPE_ENUM:
        return values.GetEnum(message, field) == field->default_value_enum();
    case FieldDescriptor::CPPTYPE_STRING:
        return values.GetString(message, field) == field->default_value_string();
    default:
        return false; // the catalogue has no field of another type
    }
}

// Records and list elements stay even when empty: the cell (0, 0) is a record of length 0.
void ClearDefaults(Message& message)
{
    const auto& values = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    values.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields)
    {
        const bool isRecord = field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (field->is_repeated())
        {
            for (int i = 0; isRecord && i < values.FieldSize(message, field); ++i)
                ClearDefaults(*values.MutableRepeatedMessage(&message, field, i));
        }
        else if (isRecord)
            ClearDefaults(*values.MutableMessage(&message, field));
        else if (HoldsDefault(message, field))
            values.ClearField(&message, field);
    }
}
} // namespace

std::string ProtoManger::ProtobufSerializer(const Message& message)
{
    const std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    ClearDefaults(*copy);
    return copy->SerializeAsString();
}

std::optional<std::string> ProtoManger::PackProtobufCmd(int msg_id, const Message& msg, const FrameMarker& marker)
{
    return PackCmd(msg_id, ProtobufSerializer(msg), marker);
}

std::optional<std::string> ProtoManger::PackCmd(int msg_id, std::string_view body, const FrameMarker& marker)
{
    if (body.size() > MaxBodySize)
        return std::nullopt;
    std::string frame(HEADER_SIZE + body.size(), '\0');
    DataViewer::WriteUshortLe(frame, IdOffset, static_cast<std::uint16_t>(msg_id));
    DataViewer::WriteUshortLe(frame, LengthOffset, static_cast<std::uint16_t>(body.size()));
    std::ranges::copy(marker, frame.begin() + MarkerOffset);
    DataViewer::WriteBytes(frame, HEADER_SIZE, body);
    return frame;
}

CMD_MSG ProtoManger::UnpackCmdMsg(std::string_view frame)
{
    return {DataViewer::ReadUshortLe(frame, IdOffset), std::string(frame.substr(HEADER_SIZE))};
}

std::string ProtoManger::PackJsonCmd(std::uint16_t serviceType, std::uint16_t commandType, std::string_view json)
{
    std::string frame(HEADER_SIZE, '\0');
    DataViewer::WriteUshortLe(frame, 0, serviceType);
    DataViewer::WriteUshortLe(frame, 2, commandType);
    return frame.append(json);
}

std::optional<std::string> ProtoManger::TcpPacker(std::string_view payload)
{
    std::string frame(sizeof(std::uint16_t), '\0');
    if (frame.size() + payload.size() > MaxBodySize)
        return std::nullopt;
    DataViewer::WriteUshortLe(frame, 0, static_cast<std::uint16_t>(frame.size() + payload.size()));
    return frame.append(payload);
}
} // namespace hexleap
