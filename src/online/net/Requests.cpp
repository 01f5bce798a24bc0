/*
 * Each function fills one generated request from plain arguments and hands it to NetManager, which
 * frames it and passes it to the current session. Requests that share a message type differ in the
 * operation number that WithOp sets. Nothing here waits for an answer or learns whether the
 * request went out: without a session it is dropped.
 */
#include "online/net/Requests.h"

#include "online/net/Coords.h"
#include "online/net/NetManager.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{
// The packet id comes from the message type, so a caller cannot pair a body with the wrong id.
template <class Message>
void Send(const Message& request)
{
    NetManager::Instance().SendMessage(request);
}

// Message cannot be deduced from the argument, so callers name it. It must have an optype field.
template <class Message>
Message WithOp(int op)
{
    Message request;
    request.set_optype(op);
    return request;
}
} // namespace

void SendAskLogin()
{
    Send(packetc2w_ask_login());
}

void SendLeaveGame()
{
    Send(packetc2w_leave_game());
}

void SendGameOp(GameOp::Value op, int param)
{
    auto request = WithOp<packetc2w_game_op_req>(op);
    request.set_param(param);
    Send(request);
}

void SendGamePath(GameOp::Value op, const std::vector<Int3>& path)
{
    auto request = WithOp<packetc2w_game_op_req>(op);
    // The cells keep the order of the path. An empty path still sends the operation.
    for (const Int3 cell : path)
        *request.add_path() = ToCoord(cell);
    Send(request);
}

void SendUseSkill(int skillId, int unionId, int param, int param2)
{
    packetc2w_use_skill_req request;
    request.set_skillid(skillId);
    request.set_chessdyid(unionId);
    request.set_param(param);
    request.set_param2(param2);
    Send(request);
}

void SendUseItem(int itemId, int targetUnionId)
{
    packetc2w_use_item_req request;
    request.set_itemid(itemId);
    // The target's union id travels in the general param field, as 0 when the caller names none.
    request.set_param(targetUnionId);
    Send(request);
}

void SendUseItemAt(int itemId, Int3 src, std::optional<Int3> dst)
{
    packetc2w_use_item_req request;
    request.set_itemid(itemId);
    *request.mutable_moveparam()->mutable_src() = ToCoord(src);
    // Without a target, dst stays unset, which the receiver can tell from a dst whose coordinates
    // are all zero.
    if (dst)
        *request.mutable_moveparam()->mutable_dst() = ToCoord(*dst);
    Send(request);
}

void SendActorOp(ActorOp::Value op, int param, int param2)
{
    auto request = WithOp<packetc2w_actor_req>(op);
    request.set_param(param);
    request.set_param2(param2);
    Send(request);
}

void SendActorText(ActorOp::Value op, const std::string& str)
{
    auto request = WithOp<packetc2w_actor_req>(op);
    request.set_str(str);
    Send(request);
}

void SendActorList(ActorOp::Value op, const std::vector<int>& paramList)
{
    auto request = WithOp<packetc2w_actor_req>(op);
    // An empty list still sends the request, unlike in SendReceiveAllMails.
    request.mutable_paramlist()->Add(paramList.begin(), paramList.end());
    Send(request);
}

void SendShopOp(ShopOp::Value op, int param)
{
    auto request = WithOp<packetc2w_shop_turnable_req>(op);
    request.set_param(param);
    Send(request);
}

void SendAdvertWatched(AdvertUse::Value use)
{
    auto request = WithOp<packetc2w_see_adv_req>(AdvertOp::Watched);
    request.set_use(use);
    Send(request);
}

void SendUseBagItem(int itemId)
{
    packetc2w_bag_item_use_req request;
    request.set_itemid(itemId);
    Send(request);
}

void SendMailOp(MailOp::Value op, const std::string& mailId)
{
    auto request = WithOp<packetc2w_mails_req>(op);
    // Here param holds the mail's id as text, whereas the game, actor and shop requests carry a
    // number in it.
    request.set_param(mailId);
    Send(request);
}

void SendReceiveAllMails(const std::vector<std::string>& mailIds)
{
    if (mailIds.empty())
        return;
    auto request = WithOp<packetc2w_mails_req>(MailOp::ReceiveAll);
    request.mutable_paramlist()->Add(mailIds.begin(), mailIds.end());
    Send(request);
}
} // namespace hexleap
