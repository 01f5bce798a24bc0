/*
 * Plays the handbook: its catalogue with filters, the detail and skill panels, and the editing of
 * the formation. Cards sums the catalogue up as a short string, and Put fills a slot by picking it
 * and then a card. The formation is edited on the page first and reaches the account when the save
 * succeeds. The fixture gives the account an Ember before the login, so that there is a dragon
 * outside the first formation.
 */
#include "online/protocol/Messages.h"
#include "play/PagePlay.h"

namespace hexleap
{
namespace
{

using testing::ElementsAre;

const std::string Catalogue = "UIHandbook/Sv_Handbook/Viewport/Content/";
const std::string Tray = "UIHandbook/Sv_Handbook/Panel_Formation/";
const std::string Detail = "UIHandbook/Panel_Detail/";
const std::string SkillDesc = "UIHandbook/Panel_SkillDesc/";
constexpr int Ember = 104;

class HandbookPlay : public PagePlay
{
protected:
    void OpenHandbook()
    {
        LogIn();
        Press("UIIndex/Panel_MenuButtom/Btn_HandBook");
    }

    void Put(int slot, const std::string& card)
    {
        // The slot has to be picked first, since a card goes to the slot that is picked.
        driver->Click(Tray + Format("Btn_Add{0}", slot));
        driver->Click(Catalogue + card);
    }

    // A letter a card (owned or missing), and a blank after each row.
    static std::string Cards()
    {
        std::string cards;
        // Row is one of the rows, so its parent holds the whole catalogue.
        for (const Ref<Node>& row : Driver::Find(Catalogue + "Row")->Parent()->ChildRefs())
        {
            for (const Ref<Node>& card : row->ChildRefs())
                if (card->IsActive())
                    cards += card->TryFind("Img_Name") ? 'o' : 'm';
            cards += ' ';
        }
        return cards;
    }

    standin::Account& account = servers.Player();
    // Uses account, so it must stay declared after it. The id is kept because the second test
    // takes this dragon away from the server and returns it.
    const int ember = account.Give(servers.Tables(), Ember, 1);
};

TEST_F(HandbookPlay, TheCatalogueIsFilteredAndTellsOfDragonsAndSkills)
{
    for (int more = 0; more < 2; ++more)
        account.Give(servers.Tables(), Ember, 1);
    OpenHandbook();
    EXPECT_TRUE(Driver::IsVisible("UITop/Pos2/Panel_PlayerInfoTop"));
    // Thirteen cards in rows of four: seven owned ones first, then six missing, with one card in
    // the last row.
    EXPECT_EQ(Cards(), "oooo ooom mmmm m ");
    EXPECT_EQ(Driver::TextOf("UIHandbook/Panel_Name/Text"), "叶\n芽\n龙\n");

    driver->Click("UIHandbook/Menu/Toggle2");
    EXPECT_EQ(Cards(), "oooo m ");
    driver->Click(Catalogue + "Row/Item2");
    EXPECT_EQ(Driver::TextOf(Detail + "Text_VIT"), "14");
    driver->Click(Detail + "SkillList/Item3");
    EXPECT_EQ(Driver::TextOf(SkillDesc + "Text_SkillName"), "熔岩之躯");
    driver->PressAt({200, 200});
    EXPECT_FALSE(Driver::IsVisible(SkillDesc + "Text_SkillName"));

    // A dragon with two skills, after one with three.
    driver->Click(Catalogue + "Row2/Item5");
    // Item numbers run on across the rows, so the fifth card is the first of Row2. It is the
    // missing one in "oooo m ", and its values stay hidden.
    EXPECT_EQ(Driver::TextOf(Detail + "Text_VIT"), "???");
    EXPECT_EQ(Driver::TextOf(Detail + "SkillList/Item2/Img_SkillType/Icon"), "被");
    EXPECT_FALSE(Driver::IsVisible(Detail + "SkillList/Item3/Img_Icon"));
    driver->Click(Detail + "SkillList/Item3");
    // The place of the third skill is empty for this dragon. A click there must not show the skill
    // left from the one before.
    EXPECT_FALSE(Driver::IsVisible(SkillDesc + "Text_SkillName"));

    driver->Click("UIHandbook/Menu/Toggle4");
    EXPECT_EQ(Cards(), "mm ");
    // Forgets what was sent so far, so that the check below speaks of the level-up alone.
    servers.ForgetRequests();
    driver->Click(Detail + "Btn_LvUp");
    Press(Detail + "Panel_LvUp/Btn_Confirm");
    EXPECT_FALSE(Driver::IsVisible(Detail + "Panel_LvUp"));
    EXPECT_THAT(servers.Requests<packetc2w_actor_req>(), testing::IsEmpty());

    driver->Click("UIHandbook/Panel_Back/Btn_Back");
    EXPECT_TRUE(Driver::IsVisible("UITop/Pos1/Panel_PlayerInfoTop"));
    EXPECT_TRUE(Driver::Find("UIObjects")->IsActive());
}

TEST_F(HandbookPlay, TheFormationIsChangedOnceEverySlotIsFilled)
{
    // Copies the four ids, so they still name the first formation after the account's has changed.
    const auto [a, b, c, d] = account.formation;
    OpenHandbook();
    driver->Click("UIHandbook/Btn_Formation");

    Put(1, "Row/Item1"); // the dragon that is in it, and on show: that empties the slot
    Put(2, "Row/Item4"); // and this one leaves its own
    // The slots now hold nothing, d, c, nothing. The first click took a out, and d moved from slot
    // 4 to slot 2.
    EXPECT_FALSE(Driver::IsVisible(Tray + "Btn_Add1/Desc") || Driver::IsVisible(Tray + "Btn_Add4/Desc"));
    Press(Tray + "Button");
    EXPECT_EQ(TakeNotice(), "不满足上阵要求请重新编队");

    // A filter helps to find the dragon for the picked slot, and puts none there by itself.
    driver->Click(Tray + "Btn_Add1");
    driver->Click("UIHandbook/Menu/Toggle2");
    EXPECT_FALSE(Driver::IsVisible(Tray + "Btn_Add1/Desc"));
    driver->Click(Catalogue + "Row/Item2");
    driver->Click("UIHandbook/Menu/Toggle0");
    Put(4, "Row/Item1");
    // Without a picked slot this click must change nothing. The formation stays at ember, d, c, a.
    driver->Click(Catalogue + "Row/Item2"); // no slot is picked

    // The server no longer knows the dragon and refuses the save, while the page still offers it.
    std::erase(account.dragons, ember);
    Press(Tray + "Button");
    EXPECT_EQ(TakeNotice(), "没有找到这条龙");
    // After the refusal b still has its old slot 2 in the local player, although the page has left
    // it out.
    EXPECT_EQ(LocalPlayer().m_ChessList.at(b)->m_iSeqID, 2);

    account.dragons.push_back(ember);
    Press(Tray + "Button");
    EXPECT_EQ(TakeNotice(), "编队成功!");
    EXPECT_FALSE(Driver::IsVisible(Tray + "Button"));
    EXPECT_THAT(account.formation, ElementsAre(ember, d, c, a));

    driver->Click("UIHandbook/Panel_Back/Btn_Back");
    // The lobby behind the page must show the new formation, with the Ember's model in it.
    EXPECT_TRUE(Driver::TryFind("UIObjects/Ember"));
    ExpectSameAfterLogin();
}

} // namespace
} // namespace hexleap
