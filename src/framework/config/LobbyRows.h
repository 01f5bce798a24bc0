#pragma once

#include "framework/config/Columns.h"

#include <string>
#include <vector>

namespace hexleap
{

// Anything that a player can own.
struct M_ItemCFG
{
    int ItemId = 0;
    std::string ItemName;
    int ItemMajorClass = 0; // an ItemClass
    int ItemSubClass = 0;
    int TimeLimit = 0;
    int GoldValue = 0; // the coins paid for one when it is sold
    int DiamondValue = 0;
    int Rarity = 0;
    std::string ItemDesc;
    std::string ImagePath;
    int OccupiedBackpack = 0;

    HEXLEAP_COLUMNS(ItemId, ItemName, ItemMajorClass, ItemSubClass, TimeLimit, GoldValue, DiamondValue, Rarity,
                    ItemDesc, ImagePath, OccupiedBackpack)
};

// A player level, with the reward for leaving it.
struct M_LevelCFG
{
    int ID = 0;
    int ToNextLevelExp = 0;
    int ItemId = 0;
    int ItemCount = 0;

    HEXLEAP_COLUMNS(ID, ToNextLevelExp, ItemId, ItemCount)
};

// A display text.
struct M_LanguageCFG
{
    int ID = 0;
    std::string Desc;
    std::string Content;

    HEXLEAP_COLUMNS(ID, Desc, Content)
};

// The text of a server's result code.
struct M_LanguageErrorCFG
{
    int ID = 0;
    std::string Desc;
    std::string Content;

    HEXLEAP_COLUMNS(ID, Desc, Content)
};

// A step of the tutorial.
struct M_Guide
{
    int id = 0;
    int GuideStepType = 0;
    int guideModuleType = 0;
    std::string TriggerParam;             // the panel whose opening triggers the step
    std::string UIParam;                  // the panel that the step opens
    std::vector<std::string> RemoveParam; // how it ends: "UI" and a panel, or "Button" and a path
    std::vector<std::string> TriggerUIStepParameters;
    std::vector<std::string> GuideUIStepParameters; // element 0: the control pointed at
    std::vector<std::string> GuideText;
    int nextId = 0;

    HEXLEAP_COLUMNS(id, GuideStepType, guideModuleType, TriggerParam, UIParam, RemoveParam, TriggerUIStepParameters,
                    GuideUIStepParameters, GuideText, nextId)
};

// A tutorial reward: items and their counts, element by element.
struct M_GiftRewardCFG
{
    int RewardType = 0;
    std::vector<int> ItemId;
    std::vector<int> ItemCount;

    HEXLEAP_COLUMNS(RewardType, ItemId, ItemCount)
};

// An offer of the store, priced in dragon coins.
struct M_ShopCFG
{
    int ID = 0;
    int Month = 0;
    int ItemId = 0;
    int ItemCount = 0;
    int Price = 0;
    int MaxBuyCount = 0;

    HEXLEAP_COLUMNS(ID, Month, ItemId, ItemCount, Price, MaxBuyCount)
};

// An offer of the gold shop, priced in coins.
struct M_GoldShopCFG
{
    int ID = 0;
    int ItemId = 0;
    int ItemCount = 0;
    int Price = 0;
    int MaxBuyCount = 0;

    HEXLEAP_COLUMNS(ID, ItemId, ItemCount, Price, MaxBuyCount)
};

// A slot of the turntable, 1 to 8.
struct M_LuckyTurntableCFG
{
    int ID = 0;
    int ItemId = 0;
    int ItemCount = 0;
    int Weight = 0;
    int RewardType = 0;

    HEXLEAP_COLUMNS(ID, ItemId, ItemCount, Weight, RewardType)
};

// The reward of a sign-in day.
struct M_SevenDaySignCFG
{
    int Day = 0;
    std::vector<int> ItemList; // the item, then its count

    HEXLEAP_COLUMNS(Day, ItemList)
};

} // namespace hexleap
