/*
 * Lets a header name protobuf messages in references, pointers and function signatures while the
 * types are still incomplete. Each class is declared in the namespace of its generated code and
 * then drawn into hexleap by a using declaration, so the rest of the client writes the short name.
 * Code that creates a message, reads its fields or walks through a list of them needs the full
 * definition first.
 */
#pragma once

// The messages that the client uses, declared ahead and brought into the game's namespace. Headers include this file:
// the generated ones, which Messages.h gathers, are slow to compile.

namespace google::protobuf
{
class Message;
// The parameter list has to agree with the library's own, because both declarations meet wherever
// the generated headers are included as well.
template <typename Element>
class RepeatedPtrField;
} // namespace google::protobuf

namespace common_protocol
{
// The namespace must match the generated one exactly. Declared elsewhere, the name would be a
// separate type that is never defined.
class PlayerConnect;
class PlayerConnectResult;
} // namespace common_protocol

namespace msg_info_def
{
class ItemInfo;
// PlayerData::UpdateCheesList takes a list of these by reference, which needs no definition. Its
// body reads heroid() and the level, so PlayerData.cpp includes Messages.h.
class ChessHeroInfo;
class PositionHero;
class GradeInfo;
class BattleGrade;
class SevenDaySignInfo;
class msg_account_info;
} // namespace msg_info_def

namespace client2gate_protocols
{
class packetc2g_heartbeat;
class packetg2c_heartbeat;
} // namespace client2gate_protocols

namespace client2center_protocols
{
class packetc2center_player_connect;
class packetcenter2c_player_connect_result;
} // namespace client2center_protocols

namespace client2world_protocols
{
// A class added to this group also needs a using line below to get its short name. All those lines
// land in one namespace, so two groups cannot both bring in the same name.
class packetc2w_ask_login;
class packetw2c_ask_login_result;
class packetc2w_leave_game;
class packetw2c_player_kick;
class CoordChess;
class OneBuff;
class GridBuff;
class BuffInfo;
class PlayerBuff;
class DeductionChess;
class PInfo;
class ChessInf;
class GameScenePlayer;
class GameSceneInfo;
class ItemCdInfo;
class GameSelfInfo;
class UseItemMove;
class ClockRotateItem;
class UseItemRotate;
class ResultAveStrength;
class ResultMoveSmall;
class ResultStrike;
class packetc2w_game_op_req;
class packetw2c_game_op_rep;
// Its opType is numbered apart from that of the request and reply: 7 is PlaceSwap in GameOp but
// Surrendered in GameNotice. The message class has to be known before the number is read.
class packetw2c_game_op_notify;
class packetc2w_use_skill_req;
// IsErrorResult lets 0 through, so it is not enough for this reply or for the one to an item,
// which pass only with 1.
class packetw2c_use_skill_rep;
class packetc2w_use_item_req;
class packetw2c_use_item_rep;
class packetc2w_actor_req;
// What paramList holds depends on opType: triples for SignIn and GiftCode, pairs for GuideStep and
// SignState.
class packetw2c_actor_rep;
class ShopInfo;
class packetc2w_shop_turnable_req;
class packetw2c_shop_turnable_rep;
class packetc2w_see_adv_req;
class packetw2c_see_adv_rep;
class packetc2w_bag_item_use_req;
class packetw2c_bag_item_use_rep;
class MailAttachment;
// The attachments of a MailInfo and the infolist of a RecvFactInfo are both made of
// MailAttachment. The first tells what a mail offers, the second what was handed over.
class MailInfo;
class RecvFactInfo;
class packetc2w_mails_req;
class packetw2c_mails_rep;
} // namespace client2world_protocols

namespace hexleap
{
// A repeated field of records.
template <typename Record>
using RecordList = google::protobuf::RepeatedPtrField<Record>;

using common_protocol::PlayerConnect;
using common_protocol::PlayerConnectResult;

using msg_info_def::BattleGrade;
using msg_info_def::ChessHeroInfo;
using msg_info_def::GradeInfo;
using msg_info_def::ItemInfo;
using msg_info_def::msg_account_info;
using msg_info_def::PositionHero;
using msg_info_def::SevenDaySignInfo;

using client2gate_protocols::packetc2g_heartbeat;
using client2gate_protocols::packetg2c_heartbeat;

using client2center_protocols::packetc2center_player_connect;
using client2center_protocols::packetcenter2c_player_connect_result;

using client2world_protocols::BuffInfo;
using client2world_protocols::ChessInf;
using client2world_protocols::ClockRotateItem;
using client2world_protocols::CoordChess;
using client2world_protocols::DeductionChess;
using client2world_protocols::GameSceneInfo;
using client2world_protocols::GameScenePlayer;
using client2world_protocols::GameSelfInfo;
using client2world_protocols::GridBuff;
using client2world_protocols::ItemCdInfo;
using client2world_protocols::MailAttachment;
using client2world_protocols::MailInfo;
using client2world_protocols::OneBuff;
using client2world_protocols::packetc2w_actor_req;
using client2world_protocols::packetc2w_ask_login;
using client2world_protocols::packetc2w_bag_item_use_req;
using client2world_protocols::packetc2w_game_op_req;
using client2world_protocols::packetc2w_leave_game;
using client2world_protocols::packetc2w_mails_req;
using client2world_protocols::packetc2w_see_adv_req;
using client2world_protocols::packetc2w_shop_turnable_req;
using client2world_protocols::packetc2w_use_item_req;
using client2world_protocols::packetc2w_use_skill_req;
using client2world_protocols::packetw2c_actor_rep;
using client2world_protocols::packetw2c_ask_login_result;
using client2world_protocols::packetw2c_bag_item_use_rep;
using client2world_protocols::packetw2c_game_op_notify;
using client2world_protocols::packetw2c_game_op_rep;
using client2world_protocols::packetw2c_mails_rep;
using client2world_protocols::packetw2c_player_kick;
using client2world_protocols::packetw2c_see_adv_rep;
using client2world_protocols::packetw2c_shop_turnable_rep;
using client2world_protocols::packetw2c_use_item_rep;
using client2world_protocols::packetw2c_use_skill_rep;
using client2world_protocols::PInfo;
using client2world_protocols::PlayerBuff;
using client2world_protocols::RecvFactInfo;
using client2world_protocols::ResultAveStrength;
using client2world_protocols::ResultMoveSmall;
using client2world_protocols::ResultStrike;
using client2world_protocols::ShopInfo;
using client2world_protocols::UseItemMove;
using client2world_protocols::UseItemRotate;
} // namespace hexleap
