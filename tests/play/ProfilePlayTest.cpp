/*
 * Plays the player's profile page, the settings and the help by clicks, covering renaming, code
 * redemption, avatars, sound switches and logging out. ProfilePlay keeps a reference to the
 * server's account: tests fill it before OpenProfile logs in, so the client receives those values,
 * and can read it afterwards to see what the server has booked. Results are checked on the screen,
 * in the requests sent and, where they must last, again after a restart.
 */
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/kinds/Currency.h"
#include "online/protocol/Messages.h"
#include "play/PagePlay.h"
#include "screens/UIPanelManager.h"
#include "screens/Widgets.h"

namespace hexleap
{
namespace
{

using testing::StartsWith;

const std::string Card = "UIPlayerInfo/Panel_Left/";
const std::string Rename = "UIPlayerInfo/Panel_FixName/";
const std::string Redeem = "UIPlayerInfo/Panel_CDK/";
const std::string Avatars = "UIPlayerInfo/Panel_Head/";
const std::string Music = "UISetting/Frame/Toggle_BackGround";
const std::string Effects = "UISetting/Frame/Toggle_Effect";

class ProfilePlay : public PagePlay
{
protected:
    void OpenProfile()
    {
        LogIn();
        Press("UIIndex/Panel_PlayerInfoMiddle/Btn_PlayerInfo");
    }

    // `dialog` is a path prefix that ends in a slash. The field is erased first because it keeps
    // what was typed before, which would otherwise run together with the new text.
    void Submit(const std::string& dialog, const std::string& text)
    {
        driver->Erase(dialog + "Ipt_Name");
        driver->Type(dialog + "Ipt_Name", text);
        Press(dialog + "Btn_Confirm");
    }

    // Compares the sprite itself with the one loaded from the path, which relies on a path giving
    // the same sprite each time it is loaded.
    static bool Shows(const std::string& path, const std::string& sprite)
    {
        return Driver::Find(path)->GetComponent<Image>()->GetSprite() == Resources::Load<Sprite>(sprite);
    }

    standin::Account& account = servers.Player();
};

TEST_F(ProfilePlay, ThePlayerIsRenamedForDiamonds)
{
    // 700 of 900 million is 77.7 percent, shown cut down to 77. The numbers are this large because
    // wins * 100 comes to 70 billion, far beyond a 32-bit int.
    account.games = 900'000'000;
    account.wins = 700'000'000;
    account.exp = 25;
    // A rename costs 50: the refused attempts take nothing, the successful one leaves 10, and that
    // is too little for the next.
    account.items[Currency::Diamond] = 60;
    OpenProfile();
    EXPECT_EQ(Driver::TextOf(Card + "MatchInfo/Text_WinRate"), "77");
    EXPECT_EQ(Driver::TextOf(Card + "RankInfo/Text_WinRate"), "0");
    EXPECT_EQ(Driver::TextOf(Card + "VitSlider/Text"), "25/100");
    EXPECT_EQ(Driver::Find(Card + "VitSlider/AddBar")->GetComponent<Image>()->FillAmount(), 0.25f);
    EXPECT_TRUE(Shows("UIPlayerInfo/Panel_Right/ChessList/Row2/Item3/Icon", "Images/Chess/Frost"));

    driver->Click(Card + "Btn_FixName");
    Submit(Rename, "");
    EXPECT_EQ(TakeNotice(), "昵称不可用");
    const std::string widerThanTheField(60, 'W');
    Submit(Rename, widerThanTheField);
    EXPECT_EQ(TakeNotice(), "长度超出限制");
    // The field must not cut the text short: all 60 letters reach the server, and the refusal is
    // its answer.
    EXPECT_EQ(servers.Requests<packetc2w_actor_req>().back().str(), widerThanTheField);

    Submit(Rename, "追风的小龙");
    EXPECT_EQ(TakeNotice(), "修改昵称成功");
    EXPECT_FALSE(Driver::IsVisible(Rename + "Ipt_Name"));
    EXPECT_EQ(Driver::TextOf(Card + "Text_Name"), "追风的小龙");
    EXPECT_EQ(Money("Diamond"), 10);

    driver->Click(Card + "Btn_FixName");
    Submit(Rename, "再改一次");
    EXPECT_EQ(TakeNotice(), "钻石不足");
    driver->Click(Rename + "Btn_Close");
    driver->Click("UIPlayerInfo/Panel_Right/Btn_Close");
    ExpectSameAfterLogin();
    EXPECT_EQ(LocalPlayer().m_sNickName, "追风的小龙");
}

TEST_F(ProfilePlay, ACodeIsRedeemedOnce)
{
    OpenProfile();
    driver->Click(Card + "Btn_CDK");
    // The trailing space is sent along and makes this a different code, so the refusal does not
    // use up the real one.
    Submit(Redeem, "HEXLEAP ");
    EXPECT_EQ(TakeNotice(), "兑换码不存在");
    Submit(Redeem, "HEXLEAP");
    EXPECT_EQ(TakeReward(), "星渊龙 1 钻石 100 道具宝箱 2");
    EXPECT_FALSE(Driver::IsVisible(Redeem + "Ipt_Name"));

    driver->Click(Card + "Btn_CDK");
    // Nothing is typed here. The dialog still holds the code from the last time, and confirming it
    // sends the same code again.
    Press(Redeem + "Btn_Confirm");
    EXPECT_EQ(TakeNotice(), "这个兑换码你已经用过了");
    ExpectSameAfterLogin();
}

TEST_F(ProfilePlay, TheAvatarDialogAsksOnlyForAnotherAvatar)
{
    constexpr int EmberAvatar = 40001;
    OpenProfile();
    // The page is opened a second time on purpose: if its buttons were hooked up twice, the single
    // request expected at the end would become two.
    UIPanelManager::Instance().Open("UIPlayerInfo");
    driver->Click(Card + "Img_HeadFrame");
    EXPECT_FALSE(Driver::IsVisible(Avatars + "Btn_Confirm"));

    // The click on the frame did not bring up the dialog, so it is shown directly in order to test
    // what lies inside.
    ShowDialog(Driver::Find("UIPlayerInfo/Panel_Head")->GetComponent<CanvasGroup>(), true);
    EXPECT_EQ(Driver::Find(Avatars + "HeadList/Row")->GetComponentsInChildren<Toggle>().size(), 2);
    servers.ForgetRequests();
    // The current avatar is still selected, so confirming must send nothing. Only the later
    // confirm, after picking another, makes up the one request counted below.
    Press(Avatars + "Btn_Confirm");
    driver->Click(Avatars + Format("HeadList/Row/Item{0}", EmberAvatar));
    EXPECT_TRUE(Shows(Avatars + "MyHeadFrame/Img_Head", "Images/Chess/Ember"));
    EXPECT_FALSE(Driver::IsVisible(Avatars + "HeadList/Row/Item40000/Img_Using"));
    Press(Avatars + "Btn_Confirm");
    EXPECT_EQ(TakeNotice(), "修改头像成功");
    EXPECT_EQ(account.avatar, EmberAvatar);
    EXPECT_EQ(servers.Requests<packetc2w_actor_req>().size(), 1);
}

using SettingsPlay = PagePlay;

TEST_F(SettingsPlay, TheSoundSwitchesOutlastARestartAndThePlayerLogsOut)
{
    // Exactly one of the two pictures may show; both or neither fails the check inside the lambda.
    const auto looksOn = [](const std::string& toggle) {
        const bool on = Driver::IsVisible(toggle + "/Background/UI_ON");
        EXPECT_NE(Driver::IsVisible(toggle + "/Background/UI_OFF"), on);
        return on;
    };
    LogIn();
    driver->Click("UIIndex/Panel_MenuTop/Btn_Setting");
    UIPanelManager::Instance().Open("UISetting"); // a second opening must not make a press count twice
    driver->Click(Music);
    EXPECT_FALSE(looksOn(Music));
    EXPECT_TRUE(looksOn(Effects));
    driver->Click("UISetting/Frame/Btn_Close");

    // Music was switched off and effects left on. Reading the switches after the restart shows
    // that they come from what was stored, not from the page's defaults.
    Restart();
    driver->Click("UIIndex/Panel_MenuTop/Btn_Setting");
    EXPECT_FALSE(looksOn(Music));
    driver->Click(Music);
    driver->Click(Effects);
    EXPECT_TRUE(looksOn(Music));
    EXPECT_FALSE(looksOn(Effects));
    EXPECT_EQ(Preferences::GetInt("Setting_BGMusic"), 1);
    EXPECT_FALSE(Const::Get().PlaySound);

    driver->Click("UISetting/Frame/Btn_LoginOut");
    driver->Wait("UILogin");
    EXPECT_FALSE(Driver::TryFind("UISetting") || Driver::TryFind("UIIndex"));
    // The login page appears before the connection is necessarily closed. Waiting for it keeps the
    // second player's login from running into the first one's session.
    driver->WaitUntil("the connection to close", [this] { return !servers.IsOnline(); });
    LogIn("tester2");
}

TEST_F(SettingsPlay, TheHelpHasAPageToEachTab)
{
    LogIn();
    UIPanelManager::Instance().Open("UIHelp");
    // The page opens on its first tab without a click, and tab 4 must then replace the text in the
    // same node.
    EXPECT_THAT(Driver::TextOf("UIHelp/Img_BG/Page/Text"), StartsWith("带领四条小龙"));
    driver->Click("UIHelp/Img_BG/ToggleList/Toggle4");
    EXPECT_THAT(Driver::TextOf("UIHelp/Img_BG/Page/Text"), StartsWith("选中一条龙"));
    driver->Click("UIHelp/Img_BG/Btn_Close");
    EXPECT_FALSE(Driver::TryFind("UIHelp"));
}

} // namespace
} // namespace hexleap
