#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>

// The small records of the player's state.
namespace hexleap
{
// Item id to count, in the order they are shown.
using Rewards = tsl::ordered_map<int, int>;

enum class AdType
{
    None = 0,
    Ad_ShopLottery = 1,
    Ad_GoldBox = 2,
};

struct ItemData
{
    int m_iItemID = 0;
    int m_iItemCount = 0;
};

struct MailItem
{
    int itemID = 0;
    int count = 0; // still to be received
    bool isReceived = false;
};

struct MailData
{
    std::string MailID;
    std::string Title;
    std::string Content;
    std::string Sender;
    bool IsRead = false;
    bool IsReceived = false;
    std::int64_t DeadTime = 0;
    std::int64_t CreateTime = 0;
    tsl::ordered_map<int, MailItem> RewardList; // by item id
};

struct GameRecord
{
    int totalCount = 0;
    int winCount = 0;

    // Rounded down; 0 before the first game.
    std::int64_t WinPercent() const { return totalCount > 0 ? std::int64_t{winCount} * 100 / totalCount : 0; }
};

struct LotteryInfo
{
    int FreeLotteryTimes = 0;
    float RemainFreeTime = 0;  // seconds until the next free spin
    bool HasFreeCount = false; // another free spin will come today
};

struct GoldShopInfo
{
    static constexpr int RefreshPrice = 20; // diamonds

    float RemainFreeTime = 0; // seconds until the stock is renewed
};

struct GameInfo
{
    int TableID = 0;
};
} // namespace hexleap
