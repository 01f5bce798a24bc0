/*
 * Compares what the client holds and shows with the servers' account or match. Belongings are
 * brought to a common form, maps from id to number, before they are compared; screens are checked
 * for which panels are visible and for the numbers on them. The checks only read, so they can be
 * made at any moment when client and servers have caught up with each other.
 */
#include "play/random/Agreement.h"

#include "drive/Driver.h"
#include "framework/kinds/Currency.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/GuideController.h"

#include <gtest/gtest.h>

namespace hexleap::Agreement
{
namespace
{

using Counts = std::map<int, int>;

// Makes an entry of 0 equal to a missing one: {1: 0, 2: 5} becomes {2: 5}. Works on its own copy.
Counts WithoutZeros(Counts counts)
{
    std::erase_if(counts, [](const auto& entry) { return entry.second <= 0; });
    return counts;
}

Counts ItemsOf(const PlayerData& player)
{
    Counts items{{Currency::Coin, player.m_iCoin},
                 {Currency::Diamond, player.m_iDiamond},
                 {Currency::DragonCoin, player.m_iDragonCoin}};
    // Added to the sums above, so an id that is also a currency is not overwritten.
    for (const auto& [id, item] : player.m_ItemList)
        items[id] += item->m_iItemCount;
    return WithoutZeros(items);
}

// Union id to formation slot, or to 0.
Counts PiecesOf(const PlayerData& player)
{
    Counts pieces;
    for (const auto& [unionId, piece] : player.m_ChessList)
        pieces[unionId] = piece->m_iSeqID;
    return pieces;
}

Counts PiecesOf(const standin::Account& account)
{
    Counts pieces;
    // Pieces outside the formation keep this 0; the loop below overwrites the others.
    for (const int unionId : account.dragons)
        pieces[unionId] = 0;
    // Slots count from 1, the array from 0, and 0 in it is an empty slot. A formation beginning 7,
    // 0, 9 puts 7 in slot 1 and 9 in slot 3.
    for (int slot = 1; slot <= standin::FormationSize; ++slot)
        if (const int unionId = account.formation.at(slot - 1))
            pieces[unionId] = slot;
    return pieces;
}

void ExpectUnseen(std::initializer_list<const char*> panels)
{
    for (const char* panel : panels)
        EXPECT_FALSE(Driver::IsVisible(panel)) << panel;
}

// Throws if the text does not begin with a number, so an unfilled label fails the test too.
int NumberAt(const std::string& path)
{
    return std::stoi(Driver::TextOf(path));
}

} // namespace

// Looks at data alone, so it does not depend on which screen is open.
void ExpectBelongings(const standin::Account& account)
{
    const PlayerData& player = LocalPlayer();
    EXPECT_EQ(ItemsOf(player), WithoutZeros(account.items));
    EXPECT_EQ(PiecesOf(player), PiecesOf(account));
    EXPECT_EQ(player.m_iBagVolume, account.bagVolume);
    EXPECT_EQ(player.m_sNickName, account.nickName);
    EXPECT_EQ(player.m_iHeadID, account.avatar);
    EXPECT_EQ(player.m_iLevel, account.level);
    EXPECT_EQ(player.m_iExp, account.exp);
    EXPECT_EQ(player.m_MatchGameRecord.totalCount, account.games);
    EXPECT_EQ(player.m_MatchGameRecord.winCount, account.wins);
    EXPECT_EQ(GuideController::Instance().HasComplete, account.tutorialDone);
}

void ExpectLobbyScreens(const standin::Account& account)
{
    ASSERT_TRUE(Driver::IsVisible("UIIndex"));
    ExpectUnseen(
        {"UILogin", "UIMatch", "UIGame", "UIBattle", "UIBalance", "UIGameSetting", "UIGuideHelp", "UIGuide_Game"});
    // A flag still set would mean that the client is waiting for an answer in the lobby.
    EXPECT_FALSE(GameManager::Instance().m_isWaitReply);

    ASSERT_TRUE(Driver::IsVisible("UITop"));
    const std::string bar = "UITop/Pos1/Panel_PlayerInfoTop/Panel_";
    // Some pages hide the money in the top bar, and then there are no numbers to compare.
    if (!Driver::IsVisible(bar + "Coin"))
        return;
    EXPECT_EQ(NumberAt(bar + "Coin/Text"), account.Count(Currency::Coin));
    EXPECT_EQ(NumberAt(bar + "Diamond/Text"), account.Count(Currency::Diamond));
    EXPECT_EQ(NumberAt(bar + "DragonCoin/Text"), account.Count(Currency::DragonCoin));
}

// For a table that is placing or playing; in any other state the client's status would not match
// stat_PutChess.
void ExpectMatchScreens(const standin::Match& table, int seat)
{
    ASSERT_TRUE(Driver::IsVisible("UIGame"));
    ExpectUnseen({"UILogin", "UIMatch", "UIIndex", "UITop", "UIBalance", "UIGame/Mask", "UIGuide_EnterGame",
                  "UIGuide_Game", "UIShop", "UIBag", "UIHandbook", "UIMail", "UISign", "UISetting", "UIPlayerInfo",
                  "UIHelp"});
    const bool isPlaying = table.State() == TableState::Playing;
    EXPECT_EQ(GameManager::Instance().m_GameStatus, isPlaying ? GameStatus::stat_Gameing : GameStatus::stat_PutChess);
    // The battle controls must be there exactly while it is this seat's turn.
    EXPECT_EQ(Driver::IsVisible("UIBattle"), table.IsTurnOf(seat));
    if (!isPlaying)
        return;

    const std::string bar = "UIGame/GameInfo/MiddlePanel/ScoreBar/";
    // The player's own score is on the left whichever seat they have.
    EXPECT_EQ(NumberAt(bar + "Text_LeftScore"), table.Score(seat));
    EXPECT_EQ(NumberAt(bar + "Text_RightScore"), table.Score(standin::OtherSeat(seat)));
    EXPECT_EQ(NumberAt(bar + "Text_RoundCount"), table.Round());
    // Copied into the common form so that an item whose wait is over equals one that has none.
    const Counts coolDowns(LocalPlayer().m_ItemCold.begin(), LocalPlayer().m_ItemCold.end());
    EXPECT_EQ(WithoutZeros(coolDowns), WithoutZeros(table.GetSeat(seat).coolDowns));
}

} // namespace hexleap::Agreement
