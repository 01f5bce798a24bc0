/*
 * Plays the bag screen by clicks against the test servers: selling, using and expanding. A test
 * sets the account's items before the login, then works through the pages and compares texts,
 * notices and balance. It holds the servers' own account, so it can change the stock behind the
 * client's back and provoke a refusal. The tests end with ExpectSameAfterLogin, so the result must
 * also survive a new login.
 */
#include "engine/ui/UI.h"
#include "framework/kinds/Currency.h"
#include "play/PagePlay.h"

namespace hexleap
{
namespace
{

const std::string Bag = "UIBag/Panel_Bag/";
const std::string Details = Bag + "Panel_Desc/";
const std::string Sale = Bag + "Panel_Sell/Img_Frame/";
const std::string Expansion = Bag + "Panel_AddConfirm/Img_Frame/";

constexpr int Meat = 10004;
constexpr int Scale = 20000;
constexpr int CoinBag = 30000;
constexpr int Egg = 30002;

class BagPlay : public PagePlay
{
protected:
    void OpenBag(std::map<int, int> items)
    {
        // The items must be in place before LogIn. They replace what the account had, so a test
        // that lists no coins starts with none.
        account.items = std::move(items);
        LogIn();
        driver->Click("UIIndex/Panel_MenuButtom/Btn_Bag");
        driver->Step(0.5);
    }

    static std::string Cell(int number)
    {
        // Rows hold five cells and both numbers start at 1: cells 1 to 5 give row 1, and cell 21
        // gives (21 + 4) / 5 = 5.
        return Format("{0}ItemList/Viewport/Content/Row{1}/Item{2}", Bag, (number + 4) / 5, number);
    }

    void ScrollToEnd()
    {
        const Vec2 middle = UI::ScreenCenter(*Driver::Find(Bag + "ItemList"));
        driver->DragBetween(middle - Vec2(0, 180), middle + Vec2(0, 180));
        driver->Step(1.5);
    }

    standin::Account& account = servers.Player();
};

TEST_F(BagPlay, SellsAPartOfAStackAndThenTheRest)
{
    OpenBag({{Meat, 3}, {Scale, 11}});
    EXPECT_EQ(Driver::TextOf(Details + "Text_ItemName"), "能量肉块");
    driver->Click(Cell(2));
    // Two kinds of item fill two cells, so cell 3 is empty. Clicking it must leave the selection
    // on cell 2.
    driver->Click(Cell(3));
    EXPECT_TRUE(Driver::IsVisible(Cell(2) + "/Selection"));
    EXPECT_EQ(Driver::TextOf(Details + "Text_ItemType"), "消耗品");

    driver->Click(Details + "Btn_Sell");
    EXPECT_EQ(Driver::TextOf(Sale + "Btn_Confirm/Text_Value"), "*100");
    driver->Click(Sale + "Slider");
    EXPECT_EQ(Driver::TextOf(Sale + "Img_Count/Text_Count"), "5");
    EXPECT_EQ(Driver::TextOf(Sale + "Btn_Confirm/Text_Value"), "*500");
    Press(Sale + "Btn_Confirm");
    EXPECT_EQ(TakeNotice(), "出售道具成功");
    EXPECT_EQ(Driver::TextOf(Cell(2) + "/Text_Count"), "6");

    driver->Click(Details + "Btn_Sell");
    EXPECT_EQ(Driver::TextOf(Sale + "Img_Count/Text_Count"), "1");
    const Vec2 slider = UI::ScreenCenter(*Driver::Find(Sale + "Slider"));
    driver->DragBetween(slider, slider + Vec2(400, 0));
    // The dialog offers the six that are left, and the server now has five, so it must refuse.
    account.items[Scale] = 5;
    Press(Sale + "Btn_Confirm");
    EXPECT_EQ(TakeNotice(), "道具或龙币不足");
    account.items[Scale] = 6;
    Press(Sale + "Btn_Confirm");
    // All 11 pieces are sold at 100 each, 5 for 500 and then 6 for 600.
    EXPECT_EQ(Money("Coin"), 1100);
    EXPECT_EQ(Driver::TextOf(Bag + "Text_Volume"), "1/20");
    EXPECT_EQ(Driver::TextOf(Details + "Text_ItemName"), "能量肉块");

    driver->Click(Bag + "Btn_Close");
    EXPECT_TRUE(Driver::Find("UIObjects")->IsActive());
    ExpectSameAfterLogin();
}

TEST_F(BagPlay, OpensOnlyWhatIsMeantForTheBag)
{
    OpenBag({{Meat, 1}, {CoinBag, 2}, {Egg, 1}});
    Press(Details + "Btn_Use");
    EXPECT_EQ(TakeNotice(), "");

    driver->Click(Cell(2));
    Press(Details + "Btn_Use");
    // The account started without coins, so the reward equals the whole balance.
    EXPECT_EQ(TakeReward(), Format("金币 {0}", Money("Coin")));
    EXPECT_EQ(Driver::TextOf(Cell(2) + "/Text_Count"), "1");
    account.items.erase(CoinBag);
    Press(Details + "Btn_Use");
    EXPECT_EQ(TakeNotice(), "道具或龙币不足");
    account.items[CoinBag] = 1;

    const size_t pieces = LocalPlayer().m_ChessList.size();
    driver->Click(Cell(3));
    Press(Details + "Btn_Use");
    EXPECT_THAT(TakeReward(), testing::EndsWith("龙 1"));
    EXPECT_EQ(LocalPlayer().m_ChessList.size(), pieces + 1);
    // The meat and the last coin bag remain. The egg has become a dragon and left its cell.
    EXPECT_EQ(Driver::TextOf(Bag + "Text_Volume"), "2/20");
    ExpectSameAfterLogin();
}

TEST_F(BagPlay, GrowsByARowWhileTheCoinsLast)
{
    OpenBag({{Currency::Coin, 399}});
    EXPECT_FALSE(Driver::IsVisible(Details + "Btn_Sell"));
    ScrollToEnd();
    // The bag starts with 20 places, so cell 21 is the first locked one and brings up the offer to
    // expand.
    driver->Click(Cell(21));
    driver->Click(Expansion + "Btn_Close");
    driver->Click(Cell(21));
    EXPECT_EQ(Driver::TextOf(Expansion + "Text_Count"), "200");
    Press(Expansion + "Btn_Confirm");
    EXPECT_EQ(Driver::TextOf(Bag + "Text_Volume"), "0/25");
    driver->Click(Cell(21));
    EXPECT_FALSE(Driver::IsVisible(Expansion + "Btn_Confirm"));

    ScrollToEnd();
    driver->Click(Cell(30));
    // The first row cost 200 of the 399 coins. The remaining 199 do not pay for a second.
    Press(Expansion + "Btn_Confirm");
    EXPECT_EQ(TakeNotice(), "金币不足");
    EXPECT_TRUE(Driver::IsVisible(Expansion + "Btn_Confirm"));
    ExpectSameAfterLogin();
}

} // namespace
} // namespace hexleap
