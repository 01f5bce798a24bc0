// The changes of a player's state that come with something to see.

#include "online/player/PlayerData.h"

#include "screens/UIPanelManager.h"

namespace hexleap
{
void PlayerData::OnReceiveItems(const Rewards& rewardList, std::function<void()> callback)
{
    AddItems(rewardList);
    UIPanelManager::Instance().ShowRewards(rewardList, std::move(callback), false);
}

void PlayerData::OnLevelUp(const Rewards& rewardList, std::function<void()> callback)
{
    AddItems(rewardList);
    UIPanelManager::Instance().ShowRewards(rewardList, std::move(callback), true);
}

void PlayerData::ReportOwnedTwice()
{
    UIPanelManager::Instance().ShowJumpNotice(true, "获得棋子出错 uuid重复");
}
} // namespace hexleap
