#pragma once

#include "online/player/PlayerData.h"

#include <vector>

// Keeps a player's mails in step with the server's mail replies.
namespace hexleap::Mailbox
{
// What a receive reply came to. Its pieces have joined the player; its items are still to be given.
struct Receipt
{
    std::vector<std::string> mailIds;
    Rewards rewards;
};

void Rebuild(PlayerData& player, const RecordList<MailInfo>& mails);
Receipt ReceiveOne(PlayerData& player, const RecordList<RecvFactInfo>& received);
Receipt ReceiveAll(PlayerData& player, const RecordList<RecvFactInfo>& received);
} // namespace hexleap::Mailbox
