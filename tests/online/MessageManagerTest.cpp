/*
 * Feeds server messages, written as protobuf text, to the handlers that MessageManager registers,
 * and checks what they book on the player and in the shared data. Holdings and Mails turn that
 * state into short strings, so a whole result fits in one comparison. Most tests pair a reply that
 * must be booked with others that must change nothing: refused, incomplete, unknown or out of
 * range.
 */
#include "online/handlers/MessageManager.h"

#include "board/MissionManager.h"
#include "framework/Const.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "match/GameManager.h"
#include "online/OnlineTest.h"
#include "online/protocol/Messages.h"
#include "screens/tutorial/GuideController.h"

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

// No screen is open in these tests: what the server has booked is booked all the same.
class Replies : public OnlineTest
{
protected:
    Replies()
    {
        MessageManager::Instance().Init();
        StepWorld(0.1);
        // These prices are not part of the replies; they reappear below as coin=-500 and
        // diamond=-30.
        Const::Get().ExpendBagCost = 500;
        Const::Get().ChangeNameCost = 30;
    }

    // The player's currencies, items and pieces, as far as there are any.
    std::string Holdings() const
    {
        // Each amount other than zero adds a space and a pair, and the first space is erased at
        // the end. That also works on an empty text, so owning nothing gives an empty string.
        std::string text;
        const auto add = [&](const auto& name, int count) {
            text += count != 0 ? Format(" {0}={1}", name, count) : "";
        };
        add("coin", me.m_iCoin);
        add("diamond", me.m_iDiamond);
        add("dragon", me.m_iDragonCoin);
        // Counted from the starting volume, so a fresh player shows no bag entry.
        add("bag", me.m_iBagVolume - PlayerData::FirstBagVolume);
        for (const auto& [id, item] : me.m_ItemList)
            add(id, item->m_iItemCount);
        // Pieces appear by id, not by number.
        for (const auto& [id, chess] : me.m_ChessList)
            add("piece", id);
        return text.erase(0, 1);
    }

    // Each reply meets a player who owns nothing.
    template <class Message>
    void ExpectHoldings(std::initializer_list<std::pair<const char*, const char*>> cases)
    {
        for (const auto& [reply, holdings] : cases)
        {
            // Only the player is reset, so a cost shows as a negative amount, while shop stock and
            // lottery state in data carry over from one reply to the next.
            me.Reset();
            server.Receive<Message>(reply);
            EXPECT_EQ(Holdings(), holdings) << reply;
        }
    }

    // "id[read, received]: what is left of each reward".
    std::vector<std::string> Mails() const
    {
        std::vector<std::string> mails;
        for (const auto& [id, mail] : me.m_MailList)
        {
            mails.push_back(Format("{0}[{1}{2}]", id, mail->IsRead ? "r" : "", mail->IsReceived ? "R" : ""));
            for (const auto& [itemID, item] : mail->RewardList)
                mails.back() += Format(" {0}={1}{2}", itemID, item.count, item.isReceived ? "R" : "");
        }
        return mails;
    }

    void ListMails() const
    {
        // Mail a is listed twice and the later entry replaces the earlier one, including its read
        // mark. Within it, item 1 also comes twice, and 50 stands instead of 59.
        server.Receive<packetw2c_mails_rep>(R"(opType: 1
            mails {mailId: "a" isRead: true}
            mails {mailId: "b" attachments {itemId: 10004 count: 5} attachments {itemId: 102 count: 1}}
            mails {mailId: "a" attachments {itemId: 1 count: 9} attachments {itemId: 1 count: 50} attachments {itemId: 101 count: 1}})");
    }
};

TEST_F(Replies, OfTheAccountAreBooked)
{
    // Reward lists come in threes of id, count and type: 100 and 5 coins make 105, and the
    // incomplete 3, 7 at the end is dropped. A type of 3 adds one piece, whatever the count.
    // Selling brings 15 coins for each 10004, so 3 give 45, and the largest count stops at
    // 2147483647 instead of overflowing.
    ExpectHoldings<packetw2c_actor_rep>({
        {"opType: 6", "coin=-500 bag=5"},
        {"opType: 6 result: 10", ""},
        {"opType: 7 param: 1 paramList: [1, 100, 1, 2, 10, 1, 1, 5, 1, 3, 7]", "coin=105 diamond=10"},
        {"opType: 7 param: 8 paramList: [1, 100, 1]", ""},
        {"opType: 8 param: 10004 param2: 3", "coin=45"},
        {"opType: 8 param: 10004 param2: 2147483647", "coin=2147483647"},
        {"opType: 8 param: 555 param2: 3", ""},
        {"opType: 11 param: 10 heroList {heroId: 1000001}", ""},
        {"opType: 12 paramList: [1020001, 9, 3, 10004, 2, 2]", "10004=2 piece=1020001"},
        {"opType: 9 str: '小龙'", "diamond=-30"},
    });
    // The renaming comes last above, since another case would reset the player before this check.
    EXPECT_EQ(me.m_sNickName, "小龙");

    // Pairs of day and flag, with the lone 4 dropped. The next reply then turns day 2 to true.
    server.Receive<packetw2c_actor_rep>("opType: 13 paramList: [1, 1, 2, 0, 3, 0, 4]");
    server.Receive<packetw2c_actor_rep>("opType: 7 param: 2");
    // Days outside the week are not recorded.
    server.Receive<packetw2c_actor_rep>("opType: 7 param: 0");
    EXPECT_THAT(me.m_SignInfo, ElementsAre(Pair(1, true), Pair(2, true), Pair(3, false)));
}

TEST_F(Replies, OfTheLastTutorialStepAddItsPiecesToTheOwnedOnes)
{
    me.AddChess(1000001);
    me.m_ChessList.at(1000001)->m_iLevel = 4;
    // The new piece joins the owned one, whose level of 4 must survive. The pairs in paramList set
    // places: 1010001 gets 2, while 1020001 is not in heroList and is only logged.
    server.Receive<packetw2c_actor_rep>(
        "opType: 11 param: 11 heroList {heroId: 1010001 curLevel: 1} paramList: [1010001, 2, 1020001, 3]");
    EXPECT_THAT(me.m_ChessList, ElementsAre(Key(1010001), Key(1000001)));
    EXPECT_EQ(me.m_ChessList.at(1000001)->m_iLevel, 4);
    EXPECT_EQ(me.m_ChessList.at(1010001)->m_iSeqID, 2);
    EXPECT_EQ(log.Count("piece 1020001, which is not owned"), 1);
    EXPECT_TRUE(GuideController::Instance().HasComplete);
}

TEST_F(Replies, OfTheShopsAreBooked)
{
    // The order matters, because later replies use up the stock and free draws that earlier ones
    // set.
    ExpectHoldings<packetw2c_shop_turnable_rep>({
        {"opType: 1 shopList {shopId: 1 store: 9} shopList {shopId: 6 store: 4} shopList {shopId: 1 store: 1}", ""},
        {"opType: 2 param: 1 param2: 1020001", "dragon=-40 piece=1020001"},
        {"opType: 2 param: 6 result: 36", ""},
        {"opType: 2 param: 999", ""},
        {"opType: 7 param: 60 shopList {shopId: 1 store: 3}", "diamond=-20"},
        {"opType: 6 param: 1", "coin=-120 10004=3"},
        {"opType: 3 param: 4 param2: 1 freeLotteryCount: 2 remainFreeTime: 9", ""},
        {"opType: 4 param: 1 param3: 1 remainFreeTime: 300", "coin=200"},
        {"opType: 4 param: 2 param2: 50 param3: 2", "diamond=-50 10004=2"},
        {"opType: 4 param: 2 param2: 50 param3: 9", "diamond=-50"},
    });
    // One for shop 999 and one for the lottery result 9, whose price of 50 diamonds is still
    // taken.
    EXPECT_EQ(log.TakeErrors("has no row"), 2);
    // Shop 1 is listed with 9 and then with 1; the later value counts, and the purchase brings it
    // to 0. Shop 6 keeps its 4 because its purchase was refused. In the gold shop, one purchase
    // takes 3 to 2.
    EXPECT_THAT(data.m_ShopStore, ElementsAre(Pair(1, 0), Pair(6, 4)));
    EXPECT_THAT(data.m_GoldShopStore, ElementsAre(Pair(1, 2)));
    // The two free draws became one, and the 9 gave way to the 300 of the draw.
    EXPECT_THAT(data.lotteryInfo, testing::FieldsAre(1, 300, false));
    EXPECT_EQ(data.goldShopInfo.RemainFreeTime, 60);
}

TEST_F(Replies, OfAdvertsCountOnlyWhenGranted)
{
    for (const char* reply :
         {"opType: 1 use: 3 result: 1 param: 80", "opType: 1 use: 2 result: 1", "opType: 1 use: 3 param: 5",
          "opType: 1 use: 2 result: 110", "opType: 2 use: 2 result: 1"})
        server.Receive<packetw2c_see_adv_rep>(reply);
    // The third reply brings 5 coins but no result of 1, so the sum stays at 80.
    EXPECT_EQ(Holdings(), "coin=80");
    EXPECT_THAT(me.m_AdCount,
                testing::UnorderedElementsAre(Pair(AdType::Ad_GoldBox, 1), Pair(AdType::Ad_ShopLottery, 1)));
    EXPECT_EQ(data.lotteryInfo.FreeLotteryTimes, 1);
    EXPECT_EQ(log.Count("广告观看过于频繁"), 1);
}

TEST_F(Replies, OfABagItemTradeItForWhatItGave)
{
    me.AddItem(30002, 3);
    server.Receive<packetw2c_bag_item_use_rep>("itemId: 30002");
    server.Receive<packetw2c_bag_item_use_rep>("itemId: 30002 resItem {itemId: 1030001 count: 1 itemType: 3}");
    // The id is wider than 32 bits; its lower half is 1, which is booked as coins. The first reply
    // gave nothing and cost no item, so two of the three are used up.
    server.Receive<packetw2c_bag_item_use_rep>("itemId: 30002 resItem {itemId: 0x100000001 count: 70}");
    EXPECT_EQ(Holdings(), "coin=70 30002=1 piece=1030001");
}

TEST_F(Replies, OfSingleMailsKeepWhatDidNotFit)
{
    ListMails();
    EXPECT_THAT(Mails(), ElementsAre("a[] 1=50 101=1", "b[] 10004=5 102=1"));
    // An attachment that the answer leaves out counts as received, like 101 here, while one that
    // is named loses only what was given: 5 less 2 leaves 3, and mail b stays open. The unknown
    // mail is skipped together with its 5 diamonds.
    server.Receive<packetw2c_mails_rep>(R"(opType: 2
        recvRealInfo {mailId: "a" infoList {itemId: 1 count: 50}}
        recvRealInfo {mailId: "b" infoList {itemId: 10004 count: 2} infoList {itemId: 1020001 count: 1 itemType: 3}}
        recvRealInfo {mailId: "unknown" infoList {itemId: 2 count: 5}})");
    EXPECT_THAT(Mails(), ElementsAre("a[R] 1=0R 101=0R", "b[] 10004=3 102=0R"));
    EXPECT_EQ(Holdings(), "coin=50 10004=2 piece=1020001");

    // The first reply deletes mail a, so the next two name a mail that is gone. Mail b is marked
    // as read and then stays, because its deletion was refused.
    for (const char* reply : {"opType: 3 param: 'a'", "opType: 3 param: 'a'", "opType: 4 param: 'a'",
                              "opType: 4 param: 'b'", "opType: 3 param: 'b' result: 2"})
        server.Receive<packetw2c_mails_rep>(reply);
    EXPECT_THAT(Mails(), ElementsAre("b[r] 10004=3 102=0R"));
    EXPECT_EQ(log.Count("删除邮件成功!"), 1);
    EXPECT_EQ(log.Count("names an unknown mail: a"), 2);
}

TEST_F(Replies, OfAllMailsSkipAttachmentsThatGaveNothing)
{
    ListMails();
    server.Receive<packetw2c_mails_rep>(R"(opType: 5
        recvRealInfo {mailId: "a" infoList {itemId: 1 count: 50} infoList {itemId: 1010001 count: 0 itemType: 3}}
        recvRealInfo {mailId: "b" infoList {itemId: 10004 count: 0}})");
    // A count of 0 adds no piece, yet closes the piece attachment 101; for 10004 it leaves all 5
    // in the mail. Unlike the single receipt, this one also marks the finished mail as read.
    EXPECT_THAT(Mails(), ElementsAre("a[rR] 1=0R 101=0R", "b[] 10004=5 102=0R"));
    EXPECT_EQ(Holdings(), "coin=50");
}

TEST_F(Replies, OfAFoundMatchReplaceTheLastTable)
{
    log.AllowErrors("UIMatch");
    me.m_iPlayerID = 7;
    data.InitPlayerData(FromText<GameScenePlayer>("playerId: 9 chessList {coord {} info {heroId: 1}}"));
    // Without sceneInfo the notice is refused before anything is replaced, so player 9 of the last
    // table is still there.
    server.Receive<packetw2c_game_op_notify>("opType: 8 playerList {playerId: 7} playerList {playerId: 8}");
    EXPECT_EQ(log.TakeErrors("lacks its table"), 1);
    EXPECT_THAT(data.m_PlayerID2Player, ElementsAre(Key(9)));

    server.Receive<packetw2c_game_op_notify>(R"(opType: 8 playerList {playerId: 9} playerList {playerId: 7 seatIndex: 1}
        sceneInfo {mapId: 2 tableId: 4294967295 middleChess {x: 4 y: -1}})");
    EXPECT_EQ(log.TakeErrors("uiIndex == null"), 1);
    // Player 9 is in both tables, but the piece from the old one must not come along.
    EXPECT_TRUE(data.m_OpponentInfo->m_ChessList.empty());
    // The table id is the largest unsigned 32-bit number, which reads as -1 in a signed int.
    EXPECT_EQ(GameManager::Instance().m_GameInfo.TableID, -1);
    EXPECT_EQ(MissionManager::Instance().m_iMapID, 2);
    const auto& neutrals = MissionManager::Instance().m_MiddleChessList;
    ASSERT_EQ(neutrals.size(), 1U);
    EXPECT_EQ(std::tuple(neutrals[0].m_Index, neutrals[0].m_iTeamID, neutrals[0].m_iCfgID),
              std::tuple(Int3{4, 1, -1}, 11, 150));
}

TEST_F(Replies, WithoutTheirPlayerAreNotTakenForSeatZero)
{
    std::vector<std::pair<int, int>> progress;
    Messenger::AddListener(EventName::OnLoadProgressChange, server,
                           [&](int seat, int percent) { progress.emplace_back(seat, percent); });
    // A missing srcPlayer differs from an empty one. The first is an error, while the second
    // stands for index 0 and score 0, since protobuf leaves out default values, and is passed on
    // as such.
    for (const char* notice :
         {"opType: 13", "opType: 13 srcPlayer {}", "opType: 13 srcPlayer {playerIndex: 1 score: 60}"})
        server.Receive<packetw2c_game_op_notify>(notice);
    EXPECT_THAT(progress, ElementsAre(Pair(0, 0), Pair(1, 60)));
    EXPECT_EQ(log.TakeErrors("names no player"), 1);
}

} // namespace
} // namespace hexleap
