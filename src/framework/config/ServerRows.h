#pragma once

#include "framework/config/Columns.h"

#include <string>
#include <vector>

namespace hexleap
{

// Where a channel's accounts and payments are kept.
struct M_AccCheckCFG
{
    std::string ID;
    std::string AccTableName;
    std::string AccKey;
    std::string PayTableName;

    HEXLEAP_COLUMNS(ID, AccTableName, AccKey, PayTableName)
};

// The diamonds given for watching adverts.
struct M_AdvDiamonCFG
{
    int ID = 0;
    int RecvCond = 0;
    int MinVal = 0;
    int MaxVal = 0;

    HEXLEAP_COLUMNS(ID, RecvCond, MinVal, MaxVal)
};

// The coins in an advert's gold box.
struct M_AdvGoldBoxCFG
{
    int ID = 0;
    int GoldMin = 0;
    int GoldMax = 0;
    int Weight = 0;

    HEXLEAP_COLUMNS(ID, GoldMin, GoldMax, Weight)
};

// A server constant.
struct M_BaseInfoCFG
{
    std::string Key;
    int Value = 0;
    std::string StringValue;
    std::vector<int> IntList;

    HEXLEAP_COLUMNS(Key, Value, StringValue, IntList)
};

// A slot of the first formation.
struct M_BattlePositionCFG
{
    int ID = 0;
    int ChessCFGID = 0;

    HEXLEAP_COLUMNS(ID, ChessCFGID)
};

// A buff's effect and duration.
struct M_BuffCFG
{
    int ID = 0;
    std::string Name;
    int EffType = 0;
    std::vector<int> EffParam;
    int PresentationEff = 0;
    int PersistTime = 0;

    HEXLEAP_COLUMNS(ID, Name, EffType, EffParam, PresentationEff, PersistTime)
};

// The gift behind a gift code.
struct M_CDKEY_GiftCFG
{
    int GiftId = 0;
    std::string GiftName;
    std::vector<int> Item;

    HEXLEAP_COLUMNS(GiftId, GiftName, Item)
};

// The surroundings of a board.
struct M_EnvBG
{
    int ID = 0;
    std::string Name;
    std::string PrefabPath;
    std::vector<float> Position;

    HEXLEAP_COLUMNS(ID, Name, PrefabPath, Position)
};

// A map that matches are played on.
struct M_GameMapCFG
{
    int ID = 0;
    std::string Name;
    int Type = 0;

    HEXLEAP_COLUMNS(ID, Name, Type)
};

// What an item used from the bag gives.
struct M_ItemUseCFG
{
    int ID = 0;
    int UseType = 0;
    std::vector<int> Param;

    HEXLEAP_COLUMNS(ID, UseType, Param)
};

// An offer paid for with money.
struct M_RechangeCFG
{
    int ID = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;
    std::string activityIcon;
    int NeedVIP = 0;
    int PayType = 0;
    int Type = 0;
    int Price = 0;
    int Gold = 0;
    int FirstGold = 0;
    int FirstTicket = 0;
    int GiveGold = 0;
    int GiveTicket = 0;
    int VIPExp = 0;
    int Index = 0;
    int ShopType = 0;
    int ItemID = 0;
    int ItemCount = 0;
    int BuffID = 0;
    int ShuihzBuffID = 0;
    std::string AppStoreID;
    std::string AppStoreID2;
    std::string AppStoreID3;
    std::string AppStoreID4;
    int GiveBead = 0;
    int HotIcon = 0;
    bool IsShowLottery = false;

    HEXLEAP_COLUMNS(ID, Name, Desc, Icon, activityIcon, NeedVIP, PayType, Type, Price, Gold, FirstGold, FirstTicket,
                    GiveGold, GiveTicket, VIPExp, Index, ShopType, ItemID, ItemCount, BuffID, ShuihzBuffID, AppStoreID,
                    AppStoreID2, AppStoreID3, AppStoreID4, GiveBead, HotIcon, IsShowLottery)
};

// The vitality lost in a late round.
struct M_RoundPunishmentCFG
{
    int ID = 0;
    int PhyDeduction = 0;

    HEXLEAP_COLUMNS(ID, PhyDeduction)
};

} // namespace hexleap
