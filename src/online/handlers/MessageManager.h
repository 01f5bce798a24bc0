#pragma once

#include "framework/SingletonMono.h"
#include "online/protocol/MessagesFwd.h"

namespace hexleap
{
// The lobby's handlers of the world server's replies and notices. They book what the server has booked, whether or
// not a screen is open, and then tell the open screens, which only draw. The match has handlers of its own.
class MessageManager : public SingletonMono<MessageManager>
{
public:
    // The start-up calls this so that the instance exists.
    void Init() {}

    static void SynMailList();

protected:
    void OnStart() override;

private:
    void _AddMsgListener();
    void _RemoveMsgListener();

    void OnMessage_GameOpRep(const packetw2c_game_op_rep& reply);
    void OnMessage_GameOpNotify(const packetw2c_game_op_notify& notice);
    void OnMessage_ActorRep(const packetw2c_actor_rep& reply);
    void OnMessage_BagUseNotify(const packetw2c_bag_item_use_rep& reply);
    void OnMessage_ShopNotify(const packetw2c_shop_turnable_rep& reply);
    void OnMessage_WatchAD(const packetw2c_see_adv_rep& reply);
    void OnMessage_MailRep(const packetw2c_mails_rep& reply);
};
} // namespace hexleap
