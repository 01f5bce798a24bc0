#pragma once

#include "online/player/PlayerData.h"
#include "online/player/Saturate.h"
#include "online/protocol/Operations.h"

namespace hexleap
{
// Gathers the rewards of one reply for a single pop-up. A piece joins the player at once, because the pop-up knows only
// its kind; everything else is added when the totals go to OnReceiveItems.
class RewardTally
{
public:
    explicit RewardTally(PlayerData& player) : m_player(player) {}

    // Gives back the item id that the reward is counted under.
    int Add(int id, int count, int type)
    {
        if (type == PieceRewardType)
        {
            m_player.AddChess(id);
            id = KindOfUnionId(id);
        }
        AddSaturating(m_totals[id], count);
        return id;
    }

    // Runs of (id, count, type), in which a piece always counts once.
    void AddTriples(std::span<const int> list)
    {
        for (; list.size() >= 3; list = list.subspan(3))
            Add(list[0], list[2] == PieceRewardType ? 1 : list[1], list[2]);
    }

    const Rewards& Totals() const { return m_totals; }

private:
    PlayerData& m_player;
    Rewards m_totals;
};
} // namespace hexleap
