#include "standin/Content.h"

#include "framework/kinds/ItemClass.h"
#include "framework/kinds/Team.h"
#include "standin/Account.h"

#include <gmock/gmock.h>

namespace hexleap::standin
{

TEST(Tables, NameOnlyRowsThatExist)
{
    const Content content;
    std::vector<int> rewards;
    // The replies for these have no place for a dragon's union id.
    std::vector<int> neverDragons;
    // These lists alternate item id and count, so only every second number is an id.
    const auto addPairs = [&](const std::vector<int>& itemsAndCounts) {
        for (std::size_t i = 0; i < itemsAndCounts.size(); i += 2)
            rewards.push_back(itemsAndCounts[i]);
    };
    for (const auto& [id, row] : content.store)
        rewards.push_back(row.ItemId);
    for (const auto& [id, row] : content.signIn)
        addPairs(row.ItemList);
    for (const auto& [id, row] : content.bagItems)
        addPairs(row.Param);
    for (const auto& [id, row] : content.giftCodes)
        addPairs(row.Item);
    const Account newcomer = Account::New(content, 1, 0);
    for (const Mail& mail : newcomer.mails)
    {
        for (const auto& [item, count] : mail.attachments)
            rewards.push_back(item);
    }
    for (const auto& [id, row] : content.goldShop)
        neverDragons.push_back(row.ItemId);
    for (const auto& [id, row] : content.wheel)
        neverDragons.push_back(row.ItemId);
    for (const auto& [id, row] : content.levels)
        neverDragons.push_back(row.ItemId);

    // Class 0 means that no table knows the id.
    for (const int item : rewards)
        EXPECT_NE(content.ClassOf(item), 0) << item;
    for (const int item : neverDragons)
        EXPECT_THAT(content.ClassOf(item), testing::Not(testing::AnyOf(0, ItemClass::Chess))) << item;
    for (const auto& [id, kind] : content.kinds)
    {
        EXPECT_EQ(content.ClassOf(id), ItemClass::Chess) << id;
        // A kind with levels needs a passive skill that exists and at least one active skill. A
        // kind whose highest level is 0 must have neither.
        EXPECT_EQ(content.skills.contains(kind.SkillPassive), kind.MaxLevel > 0) << id;
        EXPECT_EQ(kind.SkillInitiative.empty(), kind.MaxLevel == 0) << id << ": the bot picks an active skill";
        for (const int skill : kind.SkillInitiative)
            EXPECT_TRUE(content.skills.contains(skill)) << id;
    }
}

TEST(Maps, AreTheSameFromBothSides)
{
    const Content content;
    for (const int id : content.matchMaps)
    {
        const Map& map = content.maps.at(id);
        for (const auto& [cell, tile] : map.tiles)
        {
            // Multiplying by -1 mirrors a cell through the centre. A cell without a twin makes
            // at() throw, which fails the test.
            const Tile& twin = map.tiles.at(cell * -1);
            EXPECT_EQ(std::pair(tile.terrain, tile.score), std::pair(twin.terrain, twin.score)) << id;
            // Of two mirrored scoring tiles one belongs to each team, so the sum is One + Two.
            // Tiles without a score belong to no one, and their sum is 0.
            EXPECT_EQ(tile.team + twin.team, tile.score > 0 ? Team::One + Team::Two : 0) << id;
        }
        for (const Hex cell : map.neutrals)
            EXPECT_THAT(map.neutrals, testing::Contains(cell * -1)) << id;
        // The same slot starts on mirrored cells, so neither seat has the shorter way.
        for (int slot = 0; slot < FormationSize; ++slot)
            EXPECT_EQ(map.starts[0][slot], map.starts[1][slot] * -1) << id;
    }
}

} // namespace hexleap::standin
