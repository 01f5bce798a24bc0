/*
 * Clicks through the shop as a player would and compares rewards, notices, stock and money with
 * what the purchase or spin should have done. The fixture opens the shop, and its helpers buy from
 * a tab or see a wheel spin to its end. Tests prepare the servers' account through the shared
 * `account` reference, some before login so that the client loads it, some afterwards so that
 * client and server disagree. Rewards and notices are taken as they come up, and each test closes
 * by checking that a fresh login shows the same state.
 */
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/Currency.h"
#include "match/GameManager.h"
#include "play/PagePlay.h"
#include "screens/Widgets.h"

namespace hexleap
{
namespace
{

const std::string Store = "UIShop/Shop_BG/Panel_Shop/";
const std::string Turntable = "UIShop/Shop_BG/Panel_Lottery/";
const std::string GoldShop = "UIShop/Shop_BG/Panel_GoldShop/";

class ShopPlay : public PagePlay
{
protected:
    void OpenShop()
    {
        LogIn();
        Press("UIIndex/Panel_MenuButtom/Btn_Mall");
    }

    // Stops once the purchase is confirmed and leaves its outcome on screen, so the caller has to
    // follow with TakeReward or TakeNotice.
    void Buy(const std::string& tab, const std::string& slot)
    {
        driver->Click(tab + "Panel_ShopList/" + slot + "/Button");
        Press(tab + "Panel_Confirm/Btn_Confirm");
    }

    // The pop-up must show the prize that has stopped under the pointer.
    void FinishSpin()
    {
        driver->Wait("UINotice/PanelReward");
        // The places turn with the wheel, so the one with the greatest y is under the pointer.
        // Sibling indices start at 0 and table rows at 1: the first child is row 1, the third row
        // 3.
        const auto places = Driver::Find(Turntable + "Panel_Lottery")->ChildRefs();
        const Ref<Node> top = std::ranges::max(places, {}, [](const Ref<Node>& place) { return place->Position().y; });
        const M_LuckyTurntableCFG& prize = *ExcelDataManager::ExcelM_LuckyTurntableCFGs()[top->SiblingIndex() + 1];
        EXPECT_EQ(top->Find<Text>("Text")->GetText(), Format("X{0}", prize.ItemCount));
        EXPECT_EQ(TakeReward(), Format("{0} {1}", FindItem(prize.ItemId)->ItemName, prize.ItemCount));
        // Read only after the reward has been taken, when the shop must no longer be held.
        EXPECT_EQ(GameManager::Instance().m_isAnimation, 0);
    }

    // Refers to the servers' own account. What is written before login reaches the client with it;
    // what is written later is unknown to the client until it asks for something.
    standin::Account& account = servers.Player();
};

TEST_F(ShopPlay, TheStoreSellsUntilStockOrMoneyRunsOut)
{
    OpenShop();
    EXPECT_FALSE(Driver::Find("UIObjects")->IsActive());
    Press("UIShop/Menu/Toggle01");
    const std::string frost = Store + "Panel_ShopList/Row1/Item1";
    driver->Click(frost);
    EXPECT_TRUE(Driver::IsVisible(frost + "/Desc"));
    EXPECT_EQ(Driver::TextOf(frost + "/Desc/Text_Title"), "雪峰龙");

    const size_t pieces = LocalPlayer().m_ChessList.size();
    Buy(Store, "Row1/Item1");
    EXPECT_EQ(TakeReward(), "雪峰龙 1");
    EXPECT_EQ(LocalPlayer().m_ChessList.size(), pieces + 1);
    EXPECT_EQ(Money("DragonCoin"), 20);
    EXPECT_EQ(Driver::TextOf(frost + "/Text_Store"), "库存：0");
    EXPECT_FALSE(Driver::IsVisible(frost + "/Desc"));
    // With the stock at 0 the button must not even open the confirmation.
    driver->Click(frost + "/Button");
    EXPECT_FALSE(Driver::IsVisible(Store + "Panel_Confirm"));

    Buy(Store, "Row2/Item6");
    EXPECT_EQ(TakeReward(), "道具宝箱 1");
    EXPECT_EQ(Driver::TextOf(Store + "Panel_ShopList/Row2/Item6/Text_Store"), "库存：9");

    Buy(Store, "Row1/Item4");
    EXPECT_EQ(TakeNotice(), "道具或龙币不足");
    // After the refusal the panel still names the piece and its 200, and is cancelled by hand
    // before the test moves on.
    EXPECT_EQ(Driver::TextOf(Store + "Panel_Confirm/Text_Name"), "星渊龙");
    EXPECT_EQ(Driver::TextOf(Store + "Panel_Confirm/Text_Count"), "200");
    driver->Click(Store + "Panel_Confirm/Btn_Cancel");

    // The plus beside the coins leads to the wheel, from where the shop is closed.
    driver->Click("UITop/Pos1/Panel_PlayerInfoTop/Panel_Coin/Button");
    EXPECT_TRUE(Driver::IsVisible(Turntable + "Btn_Start"));
    driver->Click("UIShop/Btn_Close");
    EXPECT_TRUE(Driver::Find("UIObjects")->IsActive());
    ExpectSameAfterLogin();
}

TEST_F(ShopPlay, TheGoldShopSellsOutAndIsRefreshedForDiamonds)
{
    // Two purchases take 250 coins to 50, so one costs 100; one refresh takes 39 diamonds to 19,
    // so it costs 20. What is left is too little for another of either.
    account.items[Currency::Coin] = 250;
    account.items[Currency::Diamond] = 39;
    OpenShop();
    driver->Click("UIShop/Menu/Toggle03");
    for (int i = 0; i < 2; ++i)
    {
        Buy(GoldShop, "Row1/Item2");
        EXPECT_EQ(TakeReward(), "迷雾 2");
    }
    EXPECT_EQ(Money("Coin"), 50);
    // Two purchases have used up the stock, so no confirmation may open.
    driver->Click(GoldShop + "Panel_ShopList/Row1/Item2/Button");
    EXPECT_FALSE(Driver::IsVisible(GoldShop + "Panel_Confirm"));

    Press(GoldShop + "Btn_Flush");
    EXPECT_EQ(Money("Diamond"), 19);
    Press(GoldShop + "Btn_Flush");
    EXPECT_EQ(TakeNotice(), "钻石不足...");
    // The confirmation opens again, which shows that the refresh has restocked the item. Now the
    // 50 coins are what stops the sale.
    Buy(GoldShop, "Row1/Item2");
    EXPECT_EQ(TakeNotice(), "金币不足");
    ExpectSameAfterLogin();
}

TEST_F(ShopPlay, AdvertsPayCoinsAndDrawsUpToTheDailyLimit)
{
    LogIn();
    // One short of the limit of 15, so a single advert of each kind still counts.
    account.today.goldBoxAdverts = account.today.wheelAdverts = 14;
    // Stopped so that the wait between two adverts cannot run out by itself, however slowly the
    // test runs.
    servers.clockRuns = false;
    Press("UIIndex/Panel_MenuButtom/Btn_Mall");
    Press(Turntable + "Img_LotterCount/Btn_AD");
    EXPECT_EQ(Driver::TextOf(Turntable + "Img_Timer/Text_Free"), "2");
    Press(Turntable + "Img_LotterCount/Btn_AD");
    EXPECT_EQ(TakeNotice(), "广告次数已达上限");

    driver->Click("UIShop/Menu/Toggle03");
    const std::string advert = GoldShop + "GoldBox/Btn_AD";
    Press(advert);
    // The wheel's advert was watched a moment ago, and the refusal must not use up the last of the
    // gold box's own count.
    EXPECT_EQ(TakeNotice(), "广告观看过于频繁");
    EXPECT_EQ(Driver::TextOf(advert + "/Text"), "剩余次数1/15");

    servers.Pump(5);
    // The payout is not known beforehand, so the pop-up is compared with the difference: from 100
    // to 130 coins it must say 30.
    const int coins = Money("Coin");
    Press(advert);
    EXPECT_EQ(TakeReward(), Format("金币 {0}", Money("Coin") - coins));
    EXPECT_EQ(Driver::TextOf(advert + "/Text"), "剩余次数0/15");
    // Pressed straight after an advert, yet the limit is what must be reported, not the wait.
    Press(advert);
    EXPECT_EQ(TakeNotice(), "广告次数已达上限");
    ExpectSameAfterLogin();
}

TEST_F(ShopPlay, TheWheelSpinsFreeAndPaidAndHoldsTheShopMeanwhile)
{
    account.items[Currency::Diamond] = 200;
    OpenShop();
    EXPECT_TRUE(Driver::IsVisible(Turntable + "Btn_Start/Free_Panel"));
    Press(Turntable + "Btn_Start");
    EXPECT_EQ(Money("Diamond"), 200);
    // Closing, changing the tab and starting again are all tried mid-spin. None may take effect,
    // or FinishSpin would not find the wheel and its prize.
    driver->Click("UIShop/Btn_Close");
    driver->Click("UIShop/Menu/Toggle01");
    driver->Click(Turntable + "Btn_Start");
    EXPECT_TRUE(Driver::IsVisible(Turntable + "Btn_Start/Cost_Panel"));
    EXPECT_TRUE(Driver::IsVisible(Turntable + "Img_Timer/Text_Timer"));
    FinishSpin();
    // The prize itself may be diamonds, so the sum can have grown.
    EXPECT_GE(Money("Diamond"), 200);

    for (int spin = 0; spin < 5; ++spin)
    {
        // Taken before the press: the price of 20 goes at once, but the prize must not show in the
        // money until the wheel has stopped. Five spins cost 100 of the 200 diamonds.
        const std::array expected{Money("Coin"), Money("Diamond") - 20, Money("DragonCoin")};
        Press(Turntable + "Btn_Start");
        EXPECT_EQ((std::array{Money("Coin"), Money("Diamond"), Money("DragonCoin")}), expected);
        FinishSpin();
    }
    ExpectSameAfterLogin();
}

TEST_F(ShopPlay, ARefusedDrawCanBeTriedAgainAndLeavingMidSpinLosesNothing)
{
    account.items[Currency::Diamond] = 20;
    OpenShop();
    // Changed after the shop has opened, so the client still offers the free spin and only the
    // server refuses it.
    account.hasTimedSpin = false;
    account.nextTimedSpin = servers.Now() + 1000;
    Press(Turntable + "Btn_Start");
    EXPECT_EQ(TakeNotice(), "还在冷却中");

    // The same button must work again, which it would not if the refusal had left the wheel
    // locked.
    account.hasTimedSpin = true;
    Press(Turntable + "Btn_Start");
    FinishSpin();
    Press(Turntable + "Btn_Start");
    // Makes sure that a spin is really under way, or leaving would prove nothing.
    ASSERT_EQ(GameManager::Instance().m_isAnimation, 1);
    // Entering the queue takes the shop away.
    GameManager::Instance().OnGameStatusChange(GameStatus::stat_Matching);
    driver->Gone("UIShop");
    EXPECT_EQ(GameManager::Instance().m_isAnimation, 0);
    // Which prize was drawn is left open; it only has to be shown although the wheel is gone.
    EXPECT_NE(TakeReward(), "");
    ExpectSameAfterLogin();
}

} // namespace
} // namespace hexleap
