#pragma once

#include "online/protocol/Messages.h"
#include "online/protocol/ProtoManger.h"
#include "online/protocol/msg_type_def.pb.h"
#include "standin/Hex.h"

namespace hexleap::standin
{

// The result codes. This header is for .cpp files only: the generated messages are slow to compile.
using enum msg_type_def::e_msg_result_def;

template <class Message>
CMD_MSG Encode(const Message& message)
{
    return {message.packet_id(), ProtoManger::ProtobufSerializer(message)};
}

inline Hex ToHex(const CoordChess& coord)
{
    return {coord.x(), coord.y()};
}

// Fills anything that has a cell's `x` and `y`.
template <class Record>
void SetCell(Record* record, Hex cell)
{
    record->set_x(cell.x);
    record->set_y(cell.z);
}

} // namespace hexleap::standin
