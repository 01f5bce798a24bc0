/*
 * Drives the shop, the bag, the sign-in panel and the reward notice, and reads the outcome from
 * nodes, logs and sent requests. A shop test opens the panel and feeds it replies whose opType
 * tells which part they are for. Draws change the local player's money, and a gate counter in
 * GameManager is up while the wheel turns. That turn ends between 2.9 and 3.1 seconds after the
 * answer, and the waits are chosen around it. The grid test changes the player's volume or items
 * and has to announce it before it reads the cells again.
 */
#include "engine/render/Sprite.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/Currency.h"
#include "lobby/BareScreens.h"
#include "lobby/OfferShelf.h"
#include "lobby/UIBag.h"
#include "lobby/UIShop.h"
#include "lobby/UISign.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/Widgets.h"

#include <gmock/gmock.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

const std::string Store = "UIShop/Shop_BG/Panel_Shop/";
const std::string Turntable = "UIShop/Shop_BG/Panel_Lottery/";
const std::string GoldShop = "UIShop/Shop_BG/Panel_GoldShop/";

class ShopAndBag : public BareScreens
{
protected:
    void Reply(const std::string& text) { server.Receive<packetw2c_shop_turnable_rep>(text.c_str()); }

    // The operations of the shop requests since the last call: "153".
    std::string TakeShopOps()
    {
        std::string operations;
        // Takes the one character after the first colon and blank, which is the operation as long
        // as opType comes first and has a single digit.
        for (const std::string& request : server.TakeSent())
            operations += request.at(request.find(": ") + 2);
        return operations;
    }

    static bool IsShown(const std::string& path)
    {
        // A tab can be active and still be hidden by its group's alpha, so both are looked at. The
        // node needs a CanvasGroup to be found from it upwards.
        const Ref<Node> node = Driver::Find(path);
        return node->IsActive() && node->GetComponentInParents<CanvasGroup>()->Alpha() > 0;
    }

    // A letter a cell (item, empty or locked), and a blank after each row.
    static std::string BagGrid()
    {
        std::string grid;
        for (const Ref<Node>& row : Driver::Find("UIBag/Panel_Bag/ItemList/Viewport/Content")->ChildRefs())
        {
            // An item shows its count, a locked cell only an icon, an empty one neither. The count
            // has to be tested first, before an icon is taken for a lock.
            for (const auto& cell : row->GetComponentsInChildren<Toggle>())
                grid += cell->Find("Text_Count")->IsActive() ? 'I' : cell->Find("Img_Icon")->IsActive() ? '+' : '.';
            grid += ' ';
        }
        return grid;
    }

    PlayerData& me = LocalPlayer();
};

TEST_F(ShopAndBag, TheShopOpensOnTheTabAskedFor)
{
    // A case holds the arguments, the tab to expect and the operations sent. Opening sends 1, 5
    // and 3, and the store tab sends 1 once more. No argument and the unknown tab 7 both end at
    // the turntable.
    const std::tuple<PanelArgs, std::string, std::string> cases[] = {
        {{}, Turntable, "153"}, {{1}, Store, "1531"}, {{3}, GoldShop, "153"}, {{7}, Turntable, "153"}};
    Const::Get().ShowAD = false;
    for (const auto& [args, tab, requests] : cases)
    {
        panels->Open<UIShop>(args);
        EXPECT_EQ(TakeShopOps(), requests);
        for (const std::string& other : {Store, Turntable, GoldShop})
            EXPECT_EQ(IsShown(other + "Frame"), other == tab) << other;
        EXPECT_EQ(Driver::TextOf(Turntable + "Img_Timer/Text_Free"), "今日已达上限");
        EXPECT_FALSE(IsShown(Turntable + "Img_LotterCount") || IsShown(GoldShop + "GoldBox"));
        panels->Remove<UIShop>();
        StepWorld();
    }
}

TEST_F(ShopAndBag, OffersAndSlotsNeedNotMatchInNumber)
{
    panels->Open<UIShop>({UIShop::StoreTab});
    // Offer 99 has no row and must not use up a slot: offer 2 moves up to Item2, and Item3 stays
    // hidden. With a stock of -4, its button opens no confirmation.
    Reply(
        "opType: 1 shopList { shopId: 7 store: 3 } shopList { shopId: 99 store: 1 } shopList { shopId: 2 store: -4 }");
    EXPECT_EQ(log.TakeErrors("no row 99"), 1);
    const std::string row = Store + "Panel_ShopList/Row1/";
    EXPECT_EQ(Driver::TextOf(row + "Item1/Text_Name"), "金币袋");
    EXPECT_EQ(Driver::TextOf(row + "Item2/Button/Text_Cost"), "60");
    EXPECT_FALSE(IsShown(row + "Item3"));
    Press(row + "Item2/Button");
    EXPECT_FALSE(IsShown(Store + "Panel_Confirm"));

    // More than any table holds.
    const Ref<OfferShelf> shelf = Driver::Find(Store + "Frame")->GetComponentInParents<OfferShelf>();
    // Nine offers for eight slots: the surplus is logged, and the eighth slot is still filled.
    shelf->Fill(std::vector(9, Offer{1, FindItem(1), 1, 1, 1}), ShopOp::Buy);
    EXPECT_TRUE(log.Saw("8 slots for 9 offers"));
    EXPECT_TRUE(IsShown(Store + "Panel_ShopList/Row2/Item8"));
}

TEST_F(ShopAndBag, EachCountdownAsksTheServerOnceWhenItEnds)
{
    panels->Open<UIShop>();
    // A negative time shows as zero, 3725 seconds are 1 hour, 2 minutes and 5 seconds, and hours
    // run past 99 without turning into days. The 4 comes last because the steps below count on
    // from it.
    for (const auto& [seconds, clock] :
         {std::pair{-5, "00:00:00"}, {3725, "01:02:05"}, {360000, "100:00:00"}, {4, "00:00:04"}})
    {
        Reply(Format("opType: 5 param: {0}", seconds));
        EXPECT_EQ(Driver::TextOf(GoldShop + "Timer_Frame/Text_Timer"), clock);
    }
    Reply("opType: 3 param2: 1 remainFreeTime: 2");
    TakeShopOps();

    // Now 0.5 and 2.5 seconds are left, shown as 1 and 3: the clocks round up.
    StepWorld(1.5);
    EXPECT_EQ(Driver::TextOf(Turntable + "Img_Timer/Text_Timer"), "00:00:01");
    EXPECT_EQ(Driver::TextOf(GoldShop + "Timer_Frame/Text_Timer"), "00:00:03");
    EXPECT_EQ(TakeShopOps(), "");
    StepWorld(1);
    EXPECT_EQ(Driver::TextOf(Turntable + "Img_Timer/Text_Free"), "1");
    EXPECT_TRUE(IsShown(Turntable + "Btn_Start/Free_Panel"));
    EXPECT_EQ(TakeShopOps(), "3");
    // At 7.5 seconds both countdowns are over. A 3 beside the 5 would mean that the turntable
    // asked a second time.
    StepWorld(5);
    EXPECT_EQ(TakeShopOps(), "5");
}

TEST_F(ShopAndBag, TheDrawButtonSurvivesEveryAnswer)
{
    panels->Open<UIShop>();
    TakeShopOps();
    // One short of the 20 that a draw costs.
    me.m_iDiamond = 19;
    Press(Turntable + "Btn_Start");
    EXPECT_THAT(server.TakeSent(), IsEmpty());
    EXPECT_TRUE(log.Saw("钻石不足..."));

    me.m_iDiamond = 20;
    log.AllowErrors("M_LuckyTurntableCFG has no row");
    // A refusal, two prizes without a row and a real one. Two presses must make one request, since
    // the button is locked until the answer; an answer that did not unlock it would leave the next
    // round with nothing sent.
    for (const char* answer : {"result: 11", "param3: 0", "param3: 9", "param3: 1"})
    {
        Press(Turntable + "Btn_Start");
        Press(Turntable + "Btn_Start");
        EXPECT_THAT(server.TakeSent(), ElementsAre(EndsWith("opType: 4 param: 2"))) << answer;
        Reply(Format("opType: 4 param: 2 {0}", answer));
    }

    // A second prize arrives while the wheel turns.
    StepWorld(1);
    // The wheel is 1 second into its turn for prize 1. Both prizes must be paid, 200 coins and 10
    // dragon coins, yet the gate counts 1 and not 2, and it has to be back at 0 after the turn.
    Reply("opType: 4 param: 2 param3: 3");
    EXPECT_EQ(GameManager::Instance().m_isAnimation, 1);
    StepWorld(3.1);
    EXPECT_EQ(GameManager::Instance().m_isAnimation, 0);
    EXPECT_EQ(std::pair(me.m_iCoin, me.m_iDragonCoin), std::pair(200, 10));
}

TEST_F(ShopAndBag, TheWheelStopsWithThePrizeAtTheTop)
{
    panels->Open<UIShop>();
    const Ref<Node> wheel = Driver::Find(Turntable + "Panel_Lottery");
    // The repeated 3 needs the wheel to end where it started, and going from 8 to 1 crosses the
    // end of the numbering.
    for (const int slot : {7, 3, 3, 8, 1})
    {
        Reply(Format("opType: 4 param: 1 param3: {0}", slot));
        StepWorld(3.1);
        // Scaled to length 1, the vector from the hub to the slot has y = 1 just when the slot is
        // straight above.
        const Vec3 spoke = wheel->Find(Format("Item{0}", slot))->Position() - wheel->Position();
        EXPECT_NEAR(glm::normalize(spoke).y, 1, 0.001) << slot;
    }
}

TEST_F(ShopAndBag, TheCurrencyBarShowsThePriceAtOnceAndThePrizeOnlyWhenTheWheelStops)
{
    const auto bar = [] {
        const std::string block = "UITop/Pos1/Panel_PlayerInfoTop/";
        return Driver::TextOf(block + "Panel_Coin/Text") + " " + Driver::TextOf(block + "Panel_Diamond/Text");
    };
    // param2 is the price and param3 the prize: 50 - 20 = 30 diamonds show during the turn, the
    // 200 coins only after it.
    const std::string winsCoins = "opType: 4 param: 2 param2: 20 param3: 1";
    me.m_iDiamond = 50;
    panels->Open("UITop");
    panels->Open<UIShop>();
    Reply(winsCoins);
    StepWorld(2.9);
    EXPECT_EQ(bar(), "0 30");
    StepWorld(0.2);
    EXPECT_EQ(bar(), "200 30");

    // Nor does a shop that is taken away leave the bar standing still.
    Reply(winsCoins);
    // The second draw leaves 30 - 20 = 10 diamonds, and the change by 1 makes 11. The bar reads
    // 400 coins with no time stepped, so removing the shop has to release the prize it held back.
    panels->Remove<UIShop>();
    me.ChangeMoney(Currency::Diamond, 1);
    EXPECT_EQ(bar(), "400 11");
}

TEST_F(ShopAndBag, ARewardIsFramedByItsRarity)
{
    for (const auto& [id, item] : ExcelDataManager::ExcelM_ItemCFGs().GetAll())
    {
        panels->ShowRewards({{id, 1}}, {}, false);
        // The newest notice is the last child; a search by name from the top could hit one from an
        // earlier round.
        const Node& cell = *Driver::Find("UINotice")->Children().back()->Find(std::to_string(id));
        EXPECT_EQ(cell.Find<Image>("Background")->GetSprite(),
                  Resources::Load<Sprite>(Format("Images/Bag/Img_ItemFrame0{0}", item.Rarity)));
    }
}

TEST_F(ShopAndBag, TheGridFitsAnyVolume)
{
    for (int item = 10000; item < 10006; ++item)
        me.AddItem(item, 1);
    Const::Get().MaxBagVolume = 15;
    panels->Open<UIBag>();
    // The player holds six items. Volume 10 leaves four empty cells and adds five locked ones,
    // while 15 is the maximum, so no locked cells follow. At 5 the items exceed the volume: they
    // are still shown, without locked cells, and one error is logged.
    const std::pair<int, const char*> cases[] = {
        {10, "IIIII I.... +++++ "}, {15, "IIIII I.... ..... "}, {6, "IIIII I++++ + "}, {5, "IIIII I "}};
    for (const auto& [volume, grid] : cases)
    {
        me.m_iBagVolume = volume;
        me.Announce(AttrType::Item);
        EXPECT_EQ(BagGrid(), grid);
        EXPECT_EQ(Driver::TextOf("UIBag/Panel_Bag/Text_Volume"), Format("6/{0}", volume));
    }
    EXPECT_EQ(log.TakeErrors("携带道具大于容量上限！5 6"), 1);

    // At the largest int, adding locked cells to the volume would overflow, so the maximum of 15
    // has to limit the grid. Item 77 has no row; it logs an error, and the second row comes out
    // one cell short.
    me.m_iBagVolume = std::numeric_limits<int>::max();
    me.m_ItemList[77] = std::make_shared<ItemData>(ItemData{77, 1});
    me.Announce(AttrType::Item);
    EXPECT_THAT(BagGrid(), testing::StartsWith("IIIII I... ..... "));
    EXPECT_EQ(log.TakeErrors("no row 77"), 1);
}

TEST_F(ShopAndBag, WhatIsNoLongerHeldCannotBeOfferedForSale)
{
    me.AddItem(10004, 1);
    panels->Open<UIBag>();
    // The item is used up while the bag is open, so the sell button must go by the present stock,
    // not by what was there at opening.
    me.UseItem(10004, 1);
    Press("UIBag/Panel_Bag/Panel_Desc/Btn_Sell");
    EXPECT_FALSE(IsShown("UIBag/Panel_Bag/Panel_Sell"));
}

TEST_F(ShopAndBag, ASignInForADayOutsideTheWeekMarksNone)
{
    panels->Open<UISign>();
    // The values just outside the days 1 to 7.
    for (const char* reply : {"opType: 7 param: 0", "opType: 7 param: 8"})
        server.Receive<packetw2c_actor_rep>(reply);
    for (int day = 1; day <= 7; ++day)
        EXPECT_FALSE(Driver::Find(Format("UISign/Frame/SignList/Item{0}/Img_Received", day))->IsActive());
}

} // namespace
} // namespace hexleap
