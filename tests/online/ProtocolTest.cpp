/*
 * Pins the wire format: the bytes of message bodies, the message ids, the frame header and the
 * splitting of a stream into messages. Bodies are written as protobuf text, serialized and
 * compared as hex, so a failure shows the exact byte that differs. The framing tests build their
 * input with the same packing functions that the first of them checks against fixed bytes.
 * Everything here runs in memory, without a socket or a world.
 */
#include "online/protocol/FrameReader.h"
#include "online/protocol/Messages.h"
#include "online/protocol/ProtoManger.h"
#include "support/NetProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::FieldsAre;

// Each byte adds a space and two digits, and the leading space is cut at the end; erasing from an
// empty string is allowed, so no bytes give "". The loop variable is unsigned because a negative
// char would give a negative index into Digits.
std::string Hex(std::string_view bytes)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes)
        text += {' ', Digits[byte / 16], Digits[byte % 16]};
    return text.erase(0, 1);
}

template <class Message>
std::string BodyOf(const char* text)
{
    return Hex(ProtoManger::ProtobufSerializer(FromText<Message>(text)));
}

TEST(Protocol, BodiesLeaveOutDefaultsButKeepRecordsAndListElements)
{
    // A tag is the field number times 8 plus the wire type, so 10 03 is field 2 holding 3. Zero
    // values and the packet id are left out, but a path cell at the origin remains as 2a 00, since
    // dropping it would shorten the path. A negative y takes ten varint bytes, as it is
    // sign-extended to 64 bits, which makes that record 0x0b = 11 bytes long.
    const std::pair<const char*, const char*> gameOps[] = {
        {"opType: 3 param: 0 param2: 0 packet_id: e_mst_c2w_game_op_req", "10 03"},
        {"opType: 8 param: 100", "10 08 18 64"},
        {"opType: 4 path {x: 0 y: 0} path {x: 0 y: 5}", "10 04 2a 00 2a 02 10 05"},
        {"path {y: -2}", "2a 0b 10 fe ff ff ff ff ff ff ff ff 01"},
        {"opType: 7 path {x: 2 y: 5} path {x: 3 y: 5}", "10 07 2a 04 08 02 10 05 2a 04 08 03 10 05"},
    };
    for (const auto& [text, bytes] : gameOps)
        EXPECT_EQ(BodyOf<packetc2w_game_op_req>(text), bytes) << text;

    EXPECT_EQ(BodyOf<packetc2g_heartbeat>(""), "");
    // The list is not packed: each element repeats the tag 28, and an element of zero is written
    // too.
    EXPECT_EQ(BodyOf<packetc2w_actor_req>("paramList: [0, 7] str: ''"), "28 00 28 07");
    EXPECT_EQ(BodyOf<packetc2w_use_item_req>("moveParam {src {x: 0 y: 0}}"), "1a 02 0a 00");
    // What counts is the declared default and not emptiness. These values equal their defaults and
    // vanish, whereas the empty channel in the next case differs from '0' and is written as 32 00.
    EXPECT_EQ(BodyOf<PlayerConnect>("platform: 'qpl_def' channel: '0' token: ''"), "");
    EXPECT_EQ(BodyOf<PlayerConnect>("platform: 'tap' channel: ''"), "22 03 74 61 70 32 00");
    // Fields go out by number, 3, 11 and 13, whatever their order in the text. The grade records
    // stay although the zero inside them is dropped.
    EXPECT_EQ(BodyOf<msg_account_info>("headIcon: 2 gameLevel: 1 grade {gradeMatch {winCount: 0}}"),
              "18 01 5a 02 0a 00 68 02");
}

// The stand-in is built from the same .proto files, so only fixed bytes can notice that a tag has moved.
TEST(Protocol, RequestsKeepTheTagsThatTheServersExpect)
{
    // Every field has a value of its own, so two swapped tags would show. The channel is field 6
    // (tag 32) and follows platform at 4, and five fields of three bytes make the outer length
    // 0x0f.
    EXPECT_EQ(BodyOf<packetc2center_player_connect>(
                  "connectInfo {account: 'a' token: 'b' sign: 'c' platform: 'd' channel: 'e'}"),
              "12 0f 0a 01 61 12 01 62 1a 01 63 22 01 64 32 01 65");
    EXPECT_EQ(BodyOf<packetc2w_use_skill_req>("skillId: 1 chessDyId: 2 param: 3 param2: 4"), "10 01 18 02 20 03 28 04");
    EXPECT_EQ(BodyOf<packetc2w_use_item_req>("itemId: 1 moveParam {src {x: 2} dst {y: 3}} param: 4"),
              "10 01 1a 08 0a 02 08 02 12 02 10 03 20 04");
    EXPECT_EQ(BodyOf<packetc2w_actor_req>("opType: 1 param: 2 param2: 3 paramList: 4 str: 'a'"),
              "10 01 18 02 20 03 28 04 32 01 61");
    EXPECT_EQ(BodyOf<packetc2w_shop_turnable_req>("opType: 1 param: 2"), "10 01 18 02");
    EXPECT_EQ(BodyOf<packetc2w_see_adv_req>("opType: 1 use: 2"), "10 01 18 02");
    EXPECT_EQ(BodyOf<packetc2w_bag_item_use_req>("itemId: 1"), "10 01");
    EXPECT_EQ(BodyOf<packetc2w_mails_req>("opType: 1 param: 'a' paramList: 'b'"), "10 01 1a 01 61 22 01 62");
}

// The two lists are compared by position, so a new message has to be added at the same place in
// both.
TEST(Protocol, NamedIdsAreThoseOfTheMessageClasses)
{
    const auto idsOf = [](const auto&... messages) { return std::vector<int>{messages.packet_id()...}; };
    using Id = MessageId;
    EXPECT_THAT(idsOf(packetc2g_heartbeat(), packetc2w_ask_login(), packetc2w_leave_game(), packetc2w_mails_req(),
                      packetc2w_game_op_req(), packetc2w_use_skill_req(), packetc2w_actor_req(),
                      packetc2w_use_item_req(), packetc2w_shop_turnable_req(), packetc2w_see_adv_req(),
                      packetc2w_bag_item_use_req(), packetc2center_player_connect()),
                ElementsAre(Id::Heartbeat, Id::AskLogin, Id::LeaveGame, Id::MailsReq, Id::GameOpReq, Id::UseSkillReq,
                            Id::ActorReq, Id::UseItemReq, Id::ShopReq, Id::AdvertReq, Id::BagUseReq,
                            Id::PlayerConnect));
    EXPECT_THAT(idsOf(packetg2c_heartbeat(), packetw2c_ask_login_result(), packetw2c_mails_rep(),
                      packetw2c_player_kick(), packetw2c_game_op_notify(), packetw2c_game_op_rep(),
                      packetw2c_use_skill_rep(), packetw2c_actor_rep(), packetw2c_use_item_rep(),
                      packetw2c_shop_turnable_rep(), packetw2c_see_adv_rep(), packetw2c_bag_item_use_rep(),
                      packetcenter2c_player_connect_result()),
                ElementsAre(Id::HeartbeatRep, Id::AskLoginResult, Id::MailsRep, Id::PlayerKick, Id::GameOpNotify,
                            Id::GameOpRep, Id::UseSkillRep, Id::ActorRep, Id::UseItemRep, Id::ShopRep, Id::AdvertRep,
                            Id::BagUseRep, Id::PlayerConnectResult));
}

TEST(Protocol, AFrameHasItsHeaderAndNeverACutBody)
{
    const auto frame =
        ProtoManger::PackProtobufCmd(35001, FromText<packetc2w_game_op_req>("opType: 3"), {1, 2, 3, 0xff});
    // After four zero bytes come the id and the body length, two bytes each with the low one
    // first: 35001 is 0x88b9 and becomes b9 88. The four marker bytes follow, then the body.
    EXPECT_EQ(Hex(frame.value()), "00 00 00 00 b9 88 02 00 01 02 03 ff 10 03");
    EXPECT_TRUE(ProtoManger::PackCmd(1, std::string(65535, 'x')));
    // The largest length that two bytes can hold is 65535. One byte more would wrap to a length of
    // 0, so no frame is made at all.
    EXPECT_FALSE(ProtoManger::PackCmd(1, std::string(65536, 'x')));
}

TEST(Protocol, TheReaderGivesTheSameMessagesWhereverTheStreamIsCut)
{
    const std::string stream =
        *ProtoManger::PackCmd(35001, "abc") + *ProtoManger::PackCmd(403, "") + *ProtoManger::PackCmd(7, "z");
    // The frames take 15, 12 and 13 bytes, so the cut runs from 0 to 40 and falls once at every
    // place inside a header, inside a body and between frames. At both ends one of the two pieces
    // is empty, which the reader has to accept.
    for (size_t cut = 0; cut <= stream.size(); ++cut)
    {
        FrameReader reader;
        std::vector<CMD_MSG> messages;
        EXPECT_TRUE(reader.Feed(stream.substr(0, cut), messages) && reader.Feed(stream.substr(cut), messages));
        EXPECT_THAT(messages, ElementsAre(FieldsAre(35001, "abc"), FieldsAre(403, ""), FieldsAre(7, "z"))) << cut;
    }
}

TEST(Protocol, TheReaderStopsForGoodAtAnOversizedFrame)
{
    FrameReader reader;
    std::vector<CMD_MSG> messages;
    // With its twelve-byte header this frame is exactly 20480 bytes long, the most that the reader
    // takes. The next is one byte longer.
    EXPECT_TRUE(reader.Feed(*ProtoManger::PackCmd(1, std::string(20468, 'x')), messages));
    EXPECT_FALSE(reader.Feed(*ProtoManger::PackCmd(2, std::string(20469, 'x')), messages));
    // This frame is sound in itself, but after a refusal the reader takes nothing more. Messages
    // delivered before that stay in the list.
    EXPECT_FALSE(reader.Feed(*ProtoManger::PackCmd(3, ""), messages));
    EXPECT_THAT(messages, ElementsAre(FieldsAre(1, testing::SizeIs(20468))));
}

} // namespace
} // namespace hexleap
