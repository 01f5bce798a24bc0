#pragma once

#include "framework/config/LobbyRows.h"
#include "framework/config/MatchRows.h"
#include "framework/config/ServerRows.h"
#include "framework/kinds/GameKey.h"
#include "standin/Hex.h"

#include <tsl/ordered_map.h>

#include <filesystem>
#include <map>

namespace hexleap::standin
{

inline constexpr int FormationSize = 4;

// The keys of M_GameKVCFG, with those that only a server reads.
struct Rule : GameKey
{
    static constexpr int TurnSeconds = 1;
    static constexpr int ThinkSeconds = 2;
    static constexpr int PlacingSeconds = 3;
    static constexpr int WinningScore = 6;
    static constexpr int BotJoinsAfter = 8;
    static constexpr int LoadingSeconds = 9;
    static constexpr int FirstBagVolume = 10;
    static constexpr int FirstCoins = 20;
    static constexpr int FirstDiamonds = 21;
    static constexpr int FirstDragonCoins = 22;
    static constexpr int FirstAvatar = 23;
};

struct Tile
{
    int terrain = 0;
    int cost = 0;
    int team = 0;
    int score = 0;
};

// What the rules need of a map file.
struct Map
{
    int id = 0;
    std::map<Hex, Tile> tiles;
    std::array<std::array<Hex, FormationSize>, 2> starts; // by seat, then by formation slot
    std::vector<Hex> neutrals;
};

// The root of the checkout that the running program was built from.
std::filesystem::path ProjectFolder();

// The tables and maps, which the server shares with the client.
struct Content
{
    template <class Row>
    using Rows = tsl::ordered_map<int, Row>;

    // Reads the project's own Config folder. Throws std::runtime_error when a file is missing or malformed.
    Content();

    int Value(int rule) const { return rules.at(rule).Value; }
    // An ItemClass, or 0 for an unknown item.
    int ClassOf(int item) const;

    Rows<M_AdvGoldBoxCFG> goldBoxes;
    Rows<M_BattlePositionCFG> firstFormation;
    Rows<M_BuffCFG> buffs;
    Rows<M_CDKEY_GiftCFG> giftCodes;
    Rows<M_ChessSkillCFG> skills;
    Rows<M_GameKVCFG> rules;
    Rows<M_GiftRewardCFG> tutorialGifts;
    Rows<M_GoldShopCFG> goldShop;
    Rows<M_ItemCFG> items;
    Rows<M_ItemChessCFG> kinds;
    Rows<M_ItemFunctionCFG> matchItems;
    Rows<M_ItemUseCFG> bagItems;
    Rows<M_LevelCFG> levels;
    Rows<M_LuckyTurntableCFG> wheel;
    Rows<M_RoundPunishmentCFG> punishments;
    Rows<M_SevenDaySignCFG> signIn;
    Rows<M_ShopCFG> store;
    Rows<M_TerrainCostCFG> terrains;

    std::map<int, Map> maps;
    std::vector<int> matchMaps;
    int tutorialMap = 0;
};

// The row with a key that came from outside, or null.
template <class Row>
const Row* FindRow(const Content::Rows<Row>& rows, int key)
{
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

} // namespace hexleap::standin
