/*
 * Loads the game's tables and maps when a Content is made, and throws if a file cannot be read or
 * a map lacks what a match needs. The tables are read first and the maps last, because ReadMap
 * looks up the terrain table to decide which cells are tiles.
 */
#include "standin/Content.h"

#include "board/Grid3DData.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/config/DataParse.h"
#include "framework/kinds/Team.h"

#include <stdexcept>

namespace hexleap::standin
{

namespace
{
constexpr int TutorialMapType = 2;

std::string ReadConfig(const std::string& name)
{
    const auto file = ProjectFolder() / "assets/packaged/Config" / name;
    auto text = engine::Files::Read(file);
    if (!text)
        throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

template <class Row>
void Read(Content::Rows<Row>& rows, const std::string& table)
{
    rows = DataParse::ReadTable<Row>(ReadConfig("Excel/" + table + ".txt"));
}

Map ReadMap(int id, const Content& content)
{
    const std::string name = "MissionData/Mission" + std::to_string(id) + ".json";
    const auto file = Grid3DData::Parse(ReadConfig(name));
    if (!file)
        throw std::runtime_error(name + " is not a map");

    Map map{id};
    std::map<std::pair<int, int>, Hex> starts; // by team and slot
    // Height 0 holds the ground and height 1 the pieces on it. The cells may come in any order, so
    // pieces are checked against the tiles only after the loop.
    for (const CellData& cell : file->_map)
    {
        const Hex at{cell._index.x, cell._index.z};
        const auto* terrain = FindRow(content.terrains, cell._cfgID);
        // Ground with an unknown terrain, or with a cost of 0 or less, is left out of the map, so
        // no piece may stand there. A tile that belongs to no team gets a score of 0.
        if (cell._index.y == 0 && terrain && terrain->InitForceCost > 0)
            map.tiles[at] = {terrain->ID, terrain->InitForceCost, cell._team,
                             cell._team == Team::None ? 0 : cell._score};
        else if (cell._index.y == 1 && cell._team == Team::Neutral)
            map.neutrals.push_back(at);
        else if (cell._index.y == 1)
            starts[{cell._team, cell._sequence}] = at;
    }

    for (const int team : {Team::One, Team::Two})
    {
        for (int slot = 1; slot <= FormationSize; ++slot)
        {
            const auto start = starts.find({team, slot});
            if (start == starts.end() || !map.tiles.contains(start->second))
                throw std::runtime_error(name + " lacks a start place");
            // Teams and slots count from 1 and the arrays from 0: team 2, slot 1 goes to
            // starts[1][0].
            map.starts[team - 1][slot - 1] = start->second;
        }
    }
    // A map with no neutral pieces passes this check.
    if (!std::ranges::all_of(map.neutrals, [&](Hex at) { return map.tiles.contains(at); }))
        throw std::runtime_error(name + " has a neutral piece off the board");
    return map;
}
} // namespace

std::filesystem::path ProjectFolder()
{
    // Programs land in build/PRESET/bin.
    return engine::Paths::ProgramFolder().parent_path().parent_path().parent_path();
}

Content::Content()
{
    Read(goldBoxes, "M_AdvGoldBoxCFG");
    Read(firstFormation, "M_BattlePositionCFG");
    Read(buffs, "M_BuffCFG");
    Read(giftCodes, "M_CDKEY_GiftCFG");
    Read(skills, "M_ChessSkillCFG");
    Read(rules, "M_GameKVCFG");
    Read(tutorialGifts, "M_GiftRewardCFG");
    Read(goldShop, "M_GoldShopCFG");
    Read(items, "M_ItemCFG");
    Read(kinds, "M_ItemChessCFG");
    Read(matchItems, "M_ItemFunctionCFG");
    Read(bagItems, "M_ItemUseCFG");
    Read(levels, "M_LevelCFG");
    Read(wheel, "M_LuckyTurntableCFG");
    Read(punishments, "M_RoundPunishmentCFG");
    Read(signIn, "M_SevenDaySignCFG");
    Read(store, "M_ShopCFG");
    Read(terrains, "M_TerrainCostCFG");

    Rows<M_GameMapCFG> mapRows;
    Read(mapRows, "M_GameMapCFG");
    for (const auto& [id, row] : mapRows)
    {
        maps[id] = ReadMap(id, *this);
        // If the table lists several tutorial maps, the last one read is kept, while the others of
        // its rows gather in matchMaps.
        if (row.Type == TutorialMapType)
            tutorialMap = id;
        else
            matchMaps.push_back(id);
    }
    // A tutorialMap of 0 counts as none, so the tutorial map needs another id.
    if (matchMaps.empty() || tutorialMap == 0)
        throw std::runtime_error("M_GameMapCFG needs a match map and a tutorial map");
}

int Content::ClassOf(int item) const
{
    const auto* row = FindRow(items, item);
    // An unknown item gives 0 rather than an error, so callers that must tell it apart have to
    // check for that.
    return row ? row->ItemMajorClass : 0;
}

} // namespace hexleap::standin
