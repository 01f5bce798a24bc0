/*
 * Checks how the local player's record and the match data change with items, experience, pieces,
 * mails and seats. Most tests call the data classes directly, with server messages written as
 * protobuf text, and then compare the fields. The fixture also records the attribute changes that
 * are broadcast, so that a test can check their order as well as the result. Records are held by
 * shared pointers, and several tests keep one to see what becomes of an entry after its list has
 * changed.
 */
#include "engine/core/Time.h"
#include "framework/Const.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/Currency.h"
#include "framework/utility/TimeStamps.h"
#include "online/OnlineTest.h"
#include "online/protocol/Messages.h"

#include <climits>

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

constexpr int Meat = 10004;
constexpr int LeafDragon = 100;

class PlayerState : public OnlineTest
{
protected:
    PlayerState()
    {
        // The id has to be set before match data arrives, since player 7 is then taken as the
        // local player and player 9 as the opponent.
        me.m_iPlayerID = 7;
        Messenger::AddListener(EventName::OnPlayerAttrChange, server,
                               [this](int id, AttrType type) { announced.emplace_back(id, type); });
    }

    std::vector<std::pair<int, AttrType>> announced;
};

TEST_F(PlayerState, ItemsGoWhereTheirClassBelongs)
{
    me.AddItem(Meat, 9998);
    // A stack stops at 9999, so 9998 and 5 do not make 10003. Taking 9999 away then leaves zero,
    // which removes the entry, though the record in held lives on.
    me.AddItem(Meat, 5);
    const auto held = me.m_ItemList.at(Meat);
    EXPECT_EQ(held->m_iItemCount, 9999);
    me.AddItem(Meat, -9999);
    // Neither a piece's kind nor an unknown id belongs among the items. They enter no entry there
    // and announce nothing, as the list of announcements below shows.
    me.AddItem(LeafDragon, 1);
    me.AddItem(-1, 1);
    EXPECT_TRUE(me.m_ItemList.empty());
    EXPECT_EQ(held->m_iItemID, Meat);

    me.AddItem(Currency::Diamond, -20);
    me.AddItem(Currency::Coin, INT_MAX);
    // The second addition would overflow an int. The balance stays at INT_MAX, yet the change is
    // still announced.
    me.AddItem(Currency::Coin, INT_MAX);
    EXPECT_EQ(me.m_iDiamond, -20);
    EXPECT_EQ(me.m_iCoin, INT_MAX);
    using enum AttrType;
    EXPECT_THAT(announced, ElementsAre(Pair(7, Item), Pair(7, Item), Pair(7, Item), Pair(7, Diamond), Pair(7, Coin),
                                       Pair(7, Coin)));

    me.AddItem(Meat, 1);
    // Using the last one removes the entry but still starts the cooldown, with the length from the
    // item table.
    me.UseItem(Meat, 1);
    EXPECT_TRUE(me.m_ItemList.empty());
    EXPECT_THAT(me.m_ItemCold, ElementsAre(Pair(Meat, ExcelDataManager::ExcelM_ItemFunctionCFGs()[Meat]->CD)));
}

TEST_F(PlayerState, ExperienceCarriesOverLevelsAndStopsAtTheTop)
{
    auto& levels = ExcelDataManager::ExcelM_LevelCFGs();
    Const::Get().MaxLevel = 5;
    me.m_iLevel = 1;
    // The sum pays for levels 1 and 2 exactly, so the player reaches level 3 with 9 left over,
    // which is what AddExp returns.
    EXPECT_EQ(me.AddExp(levels[1]->ToNextLevelExp + levels[2]->ToNextLevelExp + 9), 9);
    EXPECT_EQ(me.m_iLevel, 3);
    me.m_iLevel = 5;
    // At the top level the 1000 is discarded and the earlier remainder of 9 comes back unchanged.
    EXPECT_EQ(me.AddExp(1000), 9);
    me.m_iLevel = 0; // has no row
    EXPECT_EQ(me.AddExp(1), 0);
}

TEST_F(PlayerState, OwnedPiecesTakeTheirVitalityFromTheTable)
{
    me.AddChess(1000001);
    const auto held = me.m_ChessList.at(1000001);
    me.AddChess(1000001);
    EXPECT_TRUE(log.Saw("uuid重复"));
    EXPECT_EQ(me.m_ChessList.at(1000001), held);

    // The kind has 10 vitality and 1 more a level; it restores 2, and 1 more from levels 5 and 10 on.
    const auto list =
        FromText<packetw2c_actor_rep>("heroList {heroId: 1000002 curLevel: 4} heroList {heroId: 1000003 curLevel: 5}"
                                      "heroList {heroId: 1000004 curLevel: 2147483647} heroList {heroId: 5}");
    // The slots come as pairs of piece and slot: 1000003 goes to slot 2, the unknown piece 99 is
    // ignored, and the final 1000002 has no partner and so no effect. The update replaces the
    // whole list, which drops piece 1000001.
    me.UpdateCheesList(list.herolist(), std::vector{1000003, 2, 99, 1, 1000002});
    std::vector<std::string> pieces;
    for (const auto& [id, chess] : me.m_ChessList)
        pieces.push_back(Format("{0} vit {1}+{2} slot {3}", chess->m_iCfgID, chess->m_iCurVit, chess->m_iVitRestore,
                                chess->m_iSeqID));
    // Level 4 gives 10 + 3 = 13 and level 5 gives 14. The highest int as a level would overflow
    // and stops at 2147483647, with 2 + 1 + 1 = 4 restored. Hero 5 matches no kind, and keeps zero
    // vitality and a restore of 1.
    EXPECT_THAT(pieces, ElementsAre("100 vit 13+2 slot 0", "100 vit 14+3 slot 2", "100 vit 2147483647+4 slot 0",
                                    "0 vit 0+1 slot 0"));
    EXPECT_EQ(held->m_iCurVit, 10);
}

TEST_F(PlayerState, AnExpiredMailStaysWhileItHasSomethingToGive)
{
    const int now = Utility::GetNowStampSeconds();
    const auto add = [&](const char* id, int deadTime, tsl::ordered_map<int, MailItem> rewards) {
        me.m_MailList[id] =
            std::make_shared<MailData>(MailData{.DeadTime = deadTime, .RewardList = std::move(rewards)});
    };
    // A deadline equal to the present second already counts as expired, whether or not the clock
    // moves on before the check.
    add("empty", now, {});
    add("taken", now, {{1, {1, 0, true}}});
    add("owed", now, {{1, {1, 0, true}}, {2, {2, 5, false}}});
    add("fresh", now + 3600, {});
    // The result tells whether a mail was removed, so a second pass over the same list returns
    // false. In "owed" it is the second reward, not yet taken, that keeps the mail.
    EXPECT_TRUE(me.CheckDeadMail());
    EXPECT_THAT(me.m_MailList, ElementsAre(Key("owed"), Key("fresh")));
    EXPECT_FALSE(me.CheckDeadMail());
}

TEST_F(PlayerState, MatchPlayersAreSeatedAndCleared)
{
    me.AddChess(1000001);
    const auto piece = me.m_ChessList.at(1000001);
    // The foe's piece comes without a coord, which causes the one error. Its player is seated all
    // the same.
    data.InitPlayerData(
        FromText<GameScenePlayer>("playerId: 9 seatIndex: 1 nickName: 'foe' chessList {info {heroId: 3}}"));
    // The piece already owned is updated in place, so the pointer taken earlier sees the new
    // values. The cell (2, -3) becomes the index (2, 1, -3), and the missing seatIndex means seat
    // 0 and thus Team::One.
    data.InitPlayerData(FromText<GameScenePlayer>("playerId: 7 chessList {coord {x: 2 y: -3} info {heroId: 1000001 "
                                                  "curPhyStrength: 4} buffs {buffId: 6} pos: 3}"));
    EXPECT_EQ(log.TakeErrors("lacks its record or its cell"), 1);
    EXPECT_EQ(data.FindBySeat(0), data.m_PlayerInfo);
    EXPECT_EQ(data.FindBySeat(1), data.m_OpponentInfo);
    EXPECT_EQ(me.m_iTeamID, Team::One);
    EXPECT_EQ(data.m_OpponentInfo->m_iTeamID, Team::Two);
    EXPECT_EQ(std::tuple(piece->m_Index, piece->m_iCurVit, piece->m_iSeqID, piece->m_BuffList),
              std::tuple(Int3{2, 1, -3}, 4, 3, std::vector{6}));

    data.UpdatePlayerDataBySeatID(1, AttrType::Score, 3);
    // Head cannot be set this way and logs an error, but the change is announced nevertheless.
    data.UpdatePlayerDataBySeatID(0, AttrType::Head, 3);
    EXPECT_EQ(data.m_OpponentInfo->m_iScore, 3);
    EXPECT_EQ(log.TakeErrors("type:Head newValue:3"), 1);
    EXPECT_THAT(announced, ElementsAre(Pair(9, AttrType::Score), Pair(7, AttrType::Head)));

    data.ClearGameData();
    EXPECT_FALSE(data.FindBySeat(0) || data.FindByPlayerID(9) || data.m_OpponentInfo);
    // The end of a match resets the cell and the buffs of a piece and leaves its slot.
    EXPECT_EQ(std::tuple(piece->m_Index, piece->m_iSeqID, piece->m_BuffList.size()), std::tuple(Int3{}, 3, 0U));
}

TEST_F(PlayerState, MidnightAsksForTheDaysStateAndOnTheFirstForTheStock)
{
    StepWorld(0.1);
    for (const int day : {2, 1})
    {
        // These are the second and the first of March 2030. Noon keeps the local date right even
        // if daylight saving moves the hour. The day that is not the first comes first, and brings
        // two requests where the other brings three.
        std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = 2, .tm_year = 130};
        Time::StepWallClockFrom(std::chrono::system_clock::from_time_t(std::mktime(&noon)));
        Messenger::Broadcast(EventName::OnZeroTime);
    }
    EXPECT_THAT(server.TakeSent(), ElementsAre("5093 opType: 13", "5095 opType: 3", "5093 opType: 13", "5095 opType: 3",
                                               "5095 opType: 1"));
}

} // namespace
} // namespace hexleap
