/*
 * Connects the lobby's message handlers to the network layer when the object starts, and asks the
 * server for the mail list. The handlers themselves do the work once a message arrives.
 */
#include "online/handlers/MessageManager.h"

#include "online/net/NetManager.h"
#include "online/net/Requests.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
void MessageManager::OnStart()
{
    _AddMsgListener();
}

void MessageManager::_AddMsgListener()
{
    // Removing first keeps a repeated call from registering the handlers twice.
    _RemoveMsgListener();
    NetManager& net = NetManager::Instance();
    net.AddNetListener(*this, &MessageManager::OnMessage_BagUseNotify);
    net.AddNetListener(*this, &MessageManager::OnMessage_MailRep);
    net.AddNetListener(*this, &MessageManager::OnMessage_ActorRep);
    net.AddNetListener(*this, &MessageManager::OnMessage_GameOpRep);
    net.AddNetListener(*this, &MessageManager::OnMessage_GameOpNotify);
    net.AddNetListener(*this, &MessageManager::OnMessage_ShopNotify);
    net.AddNetListener(*this, &MessageManager::OnMessage_WatchAD);
}

void MessageManager::_RemoveMsgListener()
{
    // Removal goes by message id, so this list must name the message of each handler added above;
    // a new handler needs an entry in both places.
    for (const int id : {MessageId::BagUseRep, MessageId::MailsRep, MessageId::ActorRep, MessageId::GameOpRep,
                         MessageId::GameOpNotify, MessageId::ShopRep, MessageId::AdvertRep})
        NetManager::Instance().RemoveNetlistener(id, *this);
}

void MessageManager::SynMailList()
{
    SendMailOp(MailOp::List);
}
} // namespace hexleap
