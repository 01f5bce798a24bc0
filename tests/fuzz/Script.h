#pragma once

#include "fuzz/Mutation.h"

#include <memory>
#include <string>
#include <string_view>

namespace google::protobuf
{
class Message;
}

// A script is what happens to a client, one step to a line:
//
//   notice opType: 6 path { x: -2 y: -1 }   a message from the server: its short name and its fields
//   wait 500                                that many milliseconds of frames
//   click UIIndex/Panel_Button/Btn_Matching
//   press 3                                 the fourth of the controls that can be pressed now
//   tap -2 -1
//   drag -2 -1 -2 -2
//   # a remark
namespace hexleap::fuzz
{

// Empty when the line is not a well-formed message.
std::unique_ptr<google::protobuf::Message> ParseMessageStep(std::string_view line);

// Changes steps and fields, mostly to values that the openings have given a meaning.
std::string MutateScript(const std::string& script, Dice& dice);

} // namespace hexleap::fuzz
