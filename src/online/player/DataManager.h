#pragma once

#include "framework/SingletonMono.h"
#include "online/account/ServerList.h"
#include "online/player/PlayerData.h"

#include <optional>

namespace hexleap
{
// What the client knows of the login, the local player, the players of the running match and the shops.
class DataManager : public SingletonMono<DataManager>
{
public:
    using Players = tsl::ordered_map<int, std::shared_ptr<PlayerData>>;
    using Stock = tsl::ordered_map<int, int>; // by the offer's row id

    // Stores what the account service handed out, and forms the sign.
    void SetLogin(std::string realAccount, std::string loginToken);
    // False, and the list stays as it was, when the text is not a server list.
    bool InitServerList(std::string_view jsonStr);

    // Registers or refreshes a player of the match, with the pieces of its record.
    void InitPlayerData(const GameScenePlayer& pinfo);
    void InitMyItemCD(const RecordList<ItemCdInfo>& itemCDList);

    // Empty when there is no such player in the match.
    std::shared_ptr<PlayerData> FindBySeat(int seatID) const;
    std::shared_ptr<PlayerData> FindByPlayerID(int playerID) const;

    // Each sets one attribute and announces it. A player that is not there yet is made.
    void UpdatePlayerDataBySeatID(int seatID, AttrType type, int newValue);
    void UpdatePlayerDataBySeatID(int seatID, AttrType type, const std::string& newValue);
    void UpdatePlayerDataByPlayerID(int playerID, AttrType type, int newValue);
    void UpdatePlayerDataByPlayerID(int playerID, AttrType type, const std::string& newValue);

    void ClearGameData();
    void ClearAccountData();

    static void SynSignData();
    static void SynLotteryData();
    static void SynShopData();

    std::string token;
    std::string accReal;
    std::string sign;
    std::string platform = "default";
    std::string ip;
    int port = 0;
    std::optional<ServerList> m_ServerList;

    std::shared_ptr<PlayerData> m_PlayerInfo = std::make_shared<PlayerData>(); // never empty
    std::shared_ptr<PlayerData> m_OpponentInfo;
    Players m_PlayerID2Player;
    Players m_SeatID2Player;

    Stock m_ShopStore;
    Stock m_GoldShopStore;
    LotteryInfo lotteryInfo;
    GoldShopInfo goldShopInfo;

protected:
    void OnStart() override;

private:
    static void _OnZeroTime();
};

inline PlayerData& LocalPlayer()
{
    return *DataManager::Instance().m_PlayerInfo;
}
} // namespace hexleap
