#pragma once

#include "framework/Prelude.h"
#include "online/protocol/Operations.h"

#include <optional>
#include <string>
#include <vector>

// The client's requests, one call each, so that a sender needs none of the generated headers. Cells are grid indices.
namespace hexleap
{
void SendAskLogin();
void SendLeaveGame();

void SendGameOp(GameOp::Value op, int param = 0);
void SendGamePath(GameOp::Value op, const std::vector<Int3>& path);
void SendUseSkill(int skillId, int unionId, int param = 0, int param2 = 0);
void SendUseItem(int itemId, int targetUnionId = 0);
void SendUseItemAt(int itemId, Int3 src, std::optional<Int3> dst = {});

void SendActorOp(ActorOp::Value op, int param = 0, int param2 = 0);
void SendActorText(ActorOp::Value op, const std::string& str);
void SendActorList(ActorOp::Value op, const std::vector<int>& paramList);
void SendShopOp(ShopOp::Value op, int param = 0);
void SendAdvertWatched(AdvertUse::Value use);
void SendUseBagItem(int itemId);
void SendMailOp(MailOp::Value op, const std::string& mailId = {});
// Sends nothing for an empty list.
void SendReceiveAllMails(const std::vector<std::string>& mailIds);
} // namespace hexleap
