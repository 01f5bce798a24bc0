// UNFINISHED
#include "online/handlers/MessageManager.h"

namespace hexleap
{
// These seven bodies do nothing, so a reply that reaches one is dropped. Five of them also have
// bodies in the neighbouring files, and a program can link only one of each.
void MessageManager::OnMessage_GameOpRep(const packetw2c_game_op_rep&) {}
void MessageManager::OnMessage_GameOpNotify(const packetw2c_game_op_notify&) {}
void MessageManager::OnMessage_ActorRep(const packetw2c_actor_rep&) {}
void MessageManager::OnMessage_BagUseNotify(const packetw2c_bag_item_use_rep&) {}
void MessageManager::OnMessage_ShopNotify(const packetw2c_shop_turnable_rep&) {}
void MessageManager::OnMessage_WatchAD(const packetw2c_see_adv_rep&) {}
void MessageManager::OnMessage_MailRep(const packetw2c_mails_rep&) {}
} // namespace hexleap
