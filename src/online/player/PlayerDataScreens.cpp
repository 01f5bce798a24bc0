// UNFINISHED
// The changes of a player's state that come with something to see.

#include "online/player/PlayerData.h"

namespace hexleap
{
void PlayerData::OnReceiveItems(const Rewards& rewardList, std::function<void()>)
{
    AddItems(rewardList);
}

void PlayerData::OnLevelUp(const Rewards& rewardList, std::function<void()>)
{
    AddItems(rewardList);
}

void PlayerData::ReportOwnedTwice() {}
} // namespace hexleap
