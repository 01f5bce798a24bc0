#include "standin/ScriptedClient.h"

#include "framework/kinds/Currency.h"

#include <gmock/gmock.h>

namespace hexleap::standin
{

using testing::ElementsAre;

namespace
{

constexpr int Day = 24 * 60 * 60;
constexpr int Meat = 10004;
constexpr int Egg = 30002;

// Items, currencies and dragons (by union id) with their counts.
using Holdings = std::map<int, int>;

// Each test books what the replies say, as the client does. In the end that must be what a login reports.
class LobbyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        client.LogIn();
        booked = Reported();
    }

    void TearDown() override
    {
        // Booking can leave entries at zero, which a report leaves out, so they go before the
        // comparison.
        std::erase_if(booked, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(Reported(), booked);
    }

    Holdings Reported()
    {
        const msg_account_info info = client.Snapshot();
        Holdings held{
            {Currency::Coin, info.gold()}, {Currency::Diamond, info.diamond()}, {Currency::DragonCoin, info.dragon()}};
        for (const ItemInfo& stack : info.bagitems())
            held[static_cast<int>(stack.itemid())] = stack.count();
        for (const ChessHeroInfo& dragon : info.herolist())
            ++held[dragon.heroid()];
        std::erase_if(held, [](const auto& entry) { return entry.second == 0; });
        return held;
    }

    // Writes to the account and the ledger alike, so that a balance arranged by a test does not
    // show up as a difference.
    void Set(int item, int count) { booked[item] = servers.Player().items[item] = count; }

    int BookTriples(const packetw2c_actor_rep& reply)
    {
        // The list comes in groups of three: item, count and a third number that the ledger does
        // not need.
        for (int i = 0; i < reply.paramlist_size(); i += 3)
            booked[reply.paramlist(i)] += reply.paramlist(i + 1);
        return reply.result();
    }

    packetw2c_shop_turnable_rep Shop(int operation, int param = 0)
    {
        packetc2w_shop_turnable_req request;
        request.set_optype(operation);
        request.set_param(param);
        return client.Ask<packetw2c_shop_turnable_rep>(request);
    }

    packetw2c_shop_turnable_rep Spin(int kind)
    {
        const auto reply = Shop(ShopOp::Spin, kind);
        // The reply names the wheel's row, not the item. If there is no such row, as after a
        // refusal, nothing is booked.
        if (const auto* prize = FindRow(tables.wheel, reply.param3()))
            booked[prize->ItemId] += prize->ItemCount;
        return reply;
    }

    packetw2c_see_adv_rep Advert(int use)
    {
        packetc2w_see_adv_req request;
        request.set_optype(AdvertOp::Watched);
        request.set_use(use);
        const auto reply = client.Ask<packetw2c_see_adv_rep>(request);
        // Added whatever the result, so a refused advert has to report 0 coins.
        booked[Currency::Coin] += reply.param();
        return reply;
    }

    // The first id is sent singly and the whole list beside it, since operations on one mail and
    // on many read different fields. There must be at least one id, because front() is taken.
    packetw2c_mails_rep Mails(int operation, const std::vector<std::string>& ids = {""})
    {
        packetc2w_mails_req request;
        request.set_optype(operation);
        request.set_param(ids.front());
        request.mutable_paramlist()->Add(ids.begin(), ids.end());
        const auto reply = client.Ask<packetw2c_mails_rep>(request);
        for (const RecvFactInfo& mail : reply.recvrealinfo())
        {
            for (const MailAttachment& attachment : mail.infolist())
                booked[attachment.itemid()] += attachment.count();
        }
        return reply;
    }

    // Declared before the tables and the client, which both refer to it.
    StandIn servers;
    const Content& tables = servers.Tables();
    ScriptedClient client{servers};
    Holdings booked;
};

} // namespace

TEST_F(LobbyTest, FormationNeedsFourDifferentOwnedDragons)
{
    const auto save = [&](const std::vector<int>& pairs) {
        packetc2w_actor_req request;
        request.set_optype(ActorOp::SaveFormation);
        request.mutable_paramlist()->Add(pairs.begin(), pairs.end());
        return client.Ask<packetw2c_actor_rep>(request).result();
    };
    const auto [a, b, c, d] = servers.Player().formation;
    // Pairs of place and dragon, in any order of places. This puts d first.
    EXPECT_EQ(save({4, a, 3, b, 2, c, 1, d}), e_rmt_success);
    // Refused in turn: three dragons, the same dragon twice, a place beyond 4 and a dragon that is
    // not owned.
    EXPECT_EQ(save({1, a, 2, b, 3, c}), e_rmt_format_invalid);
    EXPECT_EQ(save({1, a, 2, b, 3, c, 4, a}), e_rmt_format_invalid);
    EXPECT_EQ(save({1, a, 2, b, 3, c, 5, d}), e_rmt_format_invalid);
    EXPECT_EQ(save({1, a, 2, b, 3, c, 4, 1050001}), e_rmt_not_find_hero);
    // Still d, so the refused formations left the saved one alone.
    EXPECT_EQ(client.Snapshot().heropos(0).heroid(), d);
}

TEST_F(LobbyTest, ProfileChanges)
{
    const auto rename = [&](const std::string& name) { return client.Actor(ActorOp::Rename, 0, 0, name); };
    // Enough for exactly one change. The four refusals that follow must therefore cost nothing, or
    // the fifth attempt could not succeed.
    Set(Currency::Diamond, tables.Value(Rule::ChangeNameCost));
    EXPECT_EQ(rename("").result(), e_rmt_error_nickname);
    EXPECT_EQ(rename("<b>").result(), e_rmt_error_nickname);
    // Nine characters are too many and eight are allowed. The limit counts characters: these eight
    // take 24 bytes in UTF-8.
    EXPECT_EQ(rename("一二三四五六七八九").result(), e_rmt_length_beyond_range);
    EXPECT_EQ(rename(servers.Player("other").nickName).result(), e_rmt_same_nickname);
    EXPECT_EQ(rename("一二三四五六七八").str(), "一二三四五六七八");
    booked[Currency::Diamond] = 0;
    EXPECT_EQ(rename("小龙").result(), e_rmt_diamond_not_enough);

    EXPECT_EQ(client.Actor(ActorOp::ChangeHead, 40001).result(), e_rmt_success);
    // A newcomer has meat, but it is no head, and the answer is the same as for an item that is
    // not there.
    EXPECT_EQ(client.Actor(ActorOp::ChangeHead, Meat).result(), e_rmt_item_not_enough);
    EXPECT_EQ(client.Snapshot().headicon(), 40001);

    EXPECT_EQ(BookTriples(client.Actor(ActorOp::GiftCode, 0, 0, "nonsense")), e_rmt_not_find_cdkey);
    EXPECT_EQ(BookTriples(client.Actor(ActorOp::GiftCode, 0, 0, "hexleap")), e_rmt_success);
    // Upper and lower case make the same code, so this counts as its second use.
    EXPECT_EQ(BookTriples(client.Actor(ActorOp::GiftCode, 0, 0, "HEXLEAP")), e_rmt_has_used_cdkey);
}

TEST_F(LobbyTest, SignInGoesOneDayAtATimeAndStartsOver)
{
    for (int day = 1; day <= 7; ++day)
    {
        EXPECT_EQ(BookTriples(client.Actor(ActorOp::SignIn, day)), e_rmt_success);
        // Today's reward is taken already, and tomorrow's is not due until the clock has moved on.
        EXPECT_EQ(client.Actor(ActorOp::SignIn, day).result(), e_rmt_has_receive_reward);
        EXPECT_EQ(client.Actor(ActorOp::SignIn, day + 1).result(), e_rmt_activity_not_satisfy_cond);
        // Two numbers for each day reached so far.
        EXPECT_EQ(client.Actor(ActorOp::SignState).paramlist_size(), 2 * day);
        servers.Pump(Day);
    }
    // After the seventh day the list is back to one pair: day 1, not taken.
    EXPECT_THAT(client.Actor(ActorOp::SignState).paramlist(), ElementsAre(1, 0));
}

TEST_F(LobbyTest, BagSellsOpensAndGrows)
{
    EXPECT_EQ(client.Actor(ActorOp::Sell, Meat, -1).result(), e_rmt_format_invalid);
    // Close to the largest int. It must be refused for the number held, before a price is worked
    // out from it.
    EXPECT_EQ(client.Actor(ActorOp::Sell, Meat, 2'000'000'000).result(), e_rmt_item_not_enough);
    EXPECT_EQ(client.Actor(ActorOp::Sell, Meat, 3).param2(), 3);
    booked[Meat] -= 3;
    booked[Currency::Coin] += 3 * tables.items.at(Meat).GoldValue;

    const auto open = [&](int item) {
        packetc2w_bag_item_use_req request;
        request.set_itemid(item);
        const auto reply = client.Ask<packetw2c_bag_item_use_rep>(request);
        // One item is used up only if something came out of it. Otherwise the reply's empty result
        // books a count of 0 under item 0, which TearDown strikes out.
        booked[item] -= reply.has_resitem();
        booked[static_cast<int>(reply.resitem().itemid())] += reply.resitem().count();
        return reply;
    };
    EXPECT_EQ(open(Egg).resitem().itemtype(), PieceRewardType);
    EXPECT_EQ(open(30000).resitem().itemid(), Currency::Coin);
    // An item for use in a match cannot be opened in the lobby, even though it is a real item.
    EXPECT_EQ(open(10000).result(), e_rmt_is_game_item);
    EXPECT_EQ(open(12345).result(), e_rmt_item_not_enough);

    const int cost = tables.Value(Rule::ExpendBagCost);
    // Just below the limit, so that one expansion goes through and the next is beyond it.
    servers.Player().bagVolume = tables.Value(Rule::MaxBagVolume) - 5;
    Set(Currency::Coin, cost - 1);
    EXPECT_EQ(client.Actor(ActorOp::ExpandBag).result(), e_rmt_gold_not_enough);
    // Twice the cost, so that the second refusal is due to the limit and not to missing coins.
    // Only one cost is booked.
    Set(Currency::Coin, 2 * cost);
    EXPECT_EQ(client.Actor(ActorOp::ExpandBag).result(), e_rmt_success);
    EXPECT_EQ(client.Actor(ActorOp::ExpandBag).result(), e_rmt_beyond_limit);
    booked[Currency::Coin] -= cost;
}

TEST_F(LobbyTest, ShopsChargeRunOutAndRestock)
{
    const M_ShopCFG& dragon = tables.store.at(1);
    Set(Currency::DragonCoin, dragon.Price);
    const int unionId = Shop(ShopOp::Buy, 1).param2();
    // The shop lists a kind, while the reply gives the union id of the dragon that was made from
    // it.
    EXPECT_EQ(KindOfUnionId(unionId), dragon.ItemId);
    ++booked[unionId];
    booked[Currency::DragonCoin] = 0;
    // The coins are gone as well, but the empty stock is checked first. Offer 2 is in stock, so
    // there the missing coins decide.
    EXPECT_EQ(Shop(ShopOp::Buy, 1).result(), e_rmt_store_not_enough);
    EXPECT_EQ(Shop(ShopOp::Buy, 2).result(), e_rmt_item_not_enough);
    EXPECT_EQ(Shop(ShopOp::Buy, 99).result(), e_rmt_not_find_shop);

    const M_GoldShopCFG& offer = tables.goldShop.at(1);
    EXPECT_EQ(Shop(ShopOp::GoldBuy, 1).param(), 1);
    booked[offer.ItemId] += offer.ItemCount;
    booked[Currency::Coin] -= offer.Price;
    EXPECT_EQ(Shop(ShopOp::GoldShop).shoplist(0).store(), offer.MaxBuyCount - 1);
    // A paid refresh, for 20 diamonds, fills the stock again.
    EXPECT_EQ(Shop(ShopOp::GoldRefresh).shoplist(0).store(), offer.MaxBuyCount);
    booked[Currency::Diamond] -= 20;
    // A full stack: the purchase is refused and must not take the price either.
    Set(offer.ItemId, 9999);
    EXPECT_EQ(Shop(ShopOp::GoldBuy, 1).result(), e_rmt_bag_full);

    EXPECT_EQ(Shop(ShopOp::Stock).shoplist(0).store(), 0);
    // 31 days reach past the end of any month, and the stock is full again.
    servers.Pump(31 * Day);
    EXPECT_EQ(Shop(ShopOp::Stock).shoplist(0).store(), dragon.MaxBuyCount);
}

TEST_F(LobbyTest, WheelAndAdverts)
{
    // From the start of a day, so that no midnight falls into the test.
    servers.Pump(Day - (servers.Now() + 8 * 60 * 60) % Day);
    for (int spin = 1; spin <= 3; ++spin)
    {
        EXPECT_EQ(Shop(ShopOp::TurntableState).freelotterycount(), 1);
        const auto reply = Spin(SpinKind::Free);
        // 1 after the first and second spin, 0 after the third.
        EXPECT_EQ(reply.param2(), spin < 3);
        // A second spin straight away meets the waiting time. The clock then moves on by just the
        // time the first reply named.
        EXPECT_EQ(Spin(SpinKind::Free).result(), e_rmt_cding);
        servers.Pump(reply.remainfreetime());
    }
    const int paid = Spin(SpinKind::Paid).param2();
    EXPECT_EQ(paid, 20);
    booked[Currency::Diamond] -= paid;

    EXPECT_EQ(Advert(AdvertUse::Turntable).result(), e_rmt_success);
    EXPECT_EQ(Advert(AdvertUse::Turntable).result(), ResultCode::AdvertTooOften);
    // The advert has earned one more free spin.
    EXPECT_EQ(Spin(SpinKind::Free).result(), e_rmt_success);
    for (int advert = 1; advert <= 16; ++advert)
    {
        servers.Pump(10);
        // Fifteen adverts pay coins and the sixteenth pays none. The pause of ten seconds keeps
        // them from being refused as too frequent.
        EXPECT_EQ(Advert(AdvertUse::GoldBox).param() > 0, advert <= 15);
    }
    EXPECT_EQ(Shop(ShopOp::GoldShop).param2(), 15);
    // The wheel counts its own adverts: one, whatever the gold box has used.
    EXPECT_EQ(Shop(ShopOp::TurntableState).param(), 1);
}

TEST_F(LobbyTest, MailIsTakenOnceAndWhatDoesNotFitStays)
{
    EXPECT_EQ(Mails(MailOp::List).mails_size(), 3);
    // A mail cannot be deleted while its attachments are still waiting.
    EXPECT_EQ(Mails(MailOp::Delete, {"1"}).result(), e_rmt_activity_not_satisfy_cond);
    EXPECT_EQ(Mails(MailOp::Receive, {"1"}).recvrealinfo(0).infolist_size(), 2);
    EXPECT_EQ(Mails(MailOp::Receive, {"1"}).result(), e_rmt_has_receive_reward);
    EXPECT_EQ(Mails(MailOp::Delete, {"1"}).param(), "1");
    // Mail 1 has been deleted, and that refuses the whole batch. Mail 2 is not taken, as the next
    // steps show.
    EXPECT_EQ(Mails(MailOp::ReceiveAll, {"2", "1"}).result(), e_rmt_empty);

    Set(10000, 9999);
    // With item 10000 at its limit, mail 2 does not fit, and naming it twice changes nothing. Mail
    // 3 is received all the same.
    EXPECT_EQ(Mails(MailOp::ReceiveAll, {"2", "2", "3"}).recvrealinfo_size(), 1);
    EXPECT_EQ(Mails(MailOp::Receive, {"2"}).result(), e_rmt_bag_full);
    EXPECT_EQ(Mails(MailOp::Read, {"3"}).param(), "3");
    // With mail 1 gone, index 1 is mail 3.
    EXPECT_TRUE(Mails(MailOp::List).mails(1).isread());

    servers.Pump(31 * Day);
    // Of the two mails left, one has run out after 31 days.
    EXPECT_EQ(Mails(MailOp::List).mails_size(), 1);
}

} // namespace hexleap::standin
