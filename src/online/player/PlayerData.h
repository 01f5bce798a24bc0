#pragma once

#include "framework/kinds/AttrType.h"
#include "framework/kinds/Team.h"
#include "online/player/ChessData.h"
#include "online/player/Records.h"

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>

namespace hexleap
{
// Formation slot to union id.
using FormationSlots = tsl::ordered_map<int, int>;

// What the client knows of one player. It mirrors the server and decides nothing itself. Pieces, items and mails are
// shared, so one that a screen holds stays valid when its list is rebuilt.
struct PlayerData
{
    static constexpr int MaxItemCount = 9999;
    static constexpr int FirstBagVolume = 20;

    // For the next level; -1 when the level has no row.
    int GetNeedExp() const;
    // Raises the level as far as the experience reaches, and gives back what is left of it.
    int AddExp(int exp);

    // A negative count takes away. These two announce the change.
    void ChangeMoney(int itemID, std::int64_t count);
    void AddItem(int itemID, std::int64_t count);
    // Takes a match item from the bag and starts its cool-down.
    void UseItem(int itemID, int count);
    void OnExpendBag();

    // Both add the items and show the reward pop-up; the callback runs when the player confirms it.
    void OnReceiveItems(const Rewards& rewardList, std::function<void()> callback = {});
    void OnLevelUp(const Rewards& rewardList, std::function<void()> callback = {});

    void AddChess(int uuid);
    // Replaces the owned pieces. `paramList` holds (union id, formation slot) pairs.
    void UpdateCheesList(const RecordList<ChessHeroInfo>& heroList, std::span<const int> paramList = {});

    // Drops the expired mails that have nothing left to give. True when there were any.
    bool CheckDeadMail();

    // Broadcasts OnPlayerAttrChange with this player's id.
    void Announce(AttrType type) const;

    // At the end of a match.
    void ClearGameData();
    // Before the snapshot of a login is copied in.
    void Reset();

    int m_iPlayerID = 0;
    int m_iLevel = 0;
    int m_iExp = 0;
    std::string m_sNickName;
    int m_iHeadID = 0;
    int m_iCoin = 0;
    int m_iDiamond = 0;
    int m_iDragonCoin = 0;
    int m_iBagVolume = FirstBagVolume;
    GameRecord m_MatchGameRecord;
    GameRecord m_RankGameRecord;

    tsl::ordered_map<int, std::shared_ptr<ChessData>> m_ChessList;       // by union id
    tsl::ordered_map<int, std::shared_ptr<ItemData>> m_ItemList;         // by item id
    tsl::ordered_map<std::string, std::shared_ptr<MailData>> m_MailList; // by mail id
    std::unordered_map<AdType, int> m_AdCount;                           // adverts watched today
    tsl::ordered_map<int, bool> m_SignInfo;       // by day: absent is not yet due, false is due, true is signed
    std::vector<FormationSlots> m_SentFormations; // not yet answered, the oldest first

    // In a match.
    int m_iTeamID = Team::Two;
    int m_iSeatIndex = 0;
    int m_iScore = 0;
    float m_fRoundTime = 0; // seconds left of the turn
    float m_fThinkTime = 0; // and of the reserve
    int m_iNotMoveCount = 0;
    bool m_hasUseSkill = false; // in this turn
    bool m_hasUseItem = false;
    tsl::ordered_map<int, int> m_ItemCold; // turns left, by item id

private:
    void AddItems(const Rewards& rewardList);
    void ChangeBagCount(int itemID, std::int64_t count);
    static void ReportOwnedTwice();
};
} // namespace hexleap
