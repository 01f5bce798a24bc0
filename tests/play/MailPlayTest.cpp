/*
 * Drives the mail screen by pointer and compares what it shows with the account held by the
 * servers. The tests share a fixture whose OpenMailbox logs in first, so a test that needs other
 * mails or items changes the account before calling it. From there each test goes from a mail's
 * entry on the left to its text and buttons on the right, and checks notices, rewards and the
 * requests sent.
 */
#include "engine/ui/UI.h"
#include "framework/kinds/Currency.h"
#include "online/protocol/Messages.h"
#include "play/PagePlay.h"

namespace hexleap
{
namespace
{

const std::string LobbyDot = "UIIndex/Panel_MenuTop/Btn_Mail/Img_Rp";
// A prefix that is completed by a mail's id, which is why the tests keep the id that SendMail
// returns.
const std::string Entry = "UIMail/Panel_Left/MailList/Viewport/Content/Mail";
const std::string ReceiveAll = "UIMail/Panel_Left/Btn_ReceiveAll";
const std::string Letter = "UIMail/Panel_Right/";
// Completed by the attachment's position, counted from one, and not by its item id: the Fog sent
// second below is "2".
const std::string Attachment = Letter + "RewardLIst/Viewport/Content/Item";
constexpr int Fog = 10000;

class MailPlay : public PagePlay
{
protected:
    void OpenMailbox()
    {
        LogIn();
        Press("UIIndex/Panel_MenuTop/Btn_Mail");
    }

    static bool IsUsable(const std::string& path) { return Driver::Find(path)->GetComponent<Button>()->IsOperable(); }

    // A reference, so changes made through it are changes to the servers' own account.
    standin::Account& account = servers.Player();
};

TEST_F(MailPlay, MailIsReadCollectedAndDeleted)
{
    OpenMailbox();
    const int coins = Money("Coin");
    EXPECT_TRUE(Driver::IsVisible(LobbyDot));
    // No mail has been chosen yet, so neither button may be operable; one usable button is enough
    // to fail this.
    EXPECT_FALSE(IsUsable(Letter + "Btn_Receive") || IsUsable(Letter + "Btn_Delete"));

    Press(Entry + "1");
    EXPECT_EQ(Driver::TextOf(Letter + "Text_Title"), "欢迎来到龙岛");
    EXPECT_FALSE(Driver::IsVisible(Entry + "1/Background/Img_RP"));
    EXPECT_TRUE(Driver::IsVisible(Entry + "2/Background/Img_RP"));
    EXPECT_FALSE(IsUsable(Letter + "Btn_Delete")) << "while something is left to take";

    Press(Letter + "Btn_Receive");
    EXPECT_EQ(TakeReward(), "金币 300 赤焰龙 1");
    TakeNotice();
    EXPECT_EQ(Money("Coin"), coins + 300);
    EXPECT_TRUE(Driver::IsVisible(Attachment + "2/Text_Received"));
    EXPECT_FALSE(IsUsable(Letter + "Btn_Receive"));

    Press(Letter + "Btn_Delete");
    EXPECT_EQ(TakeNotice(), "删除邮件成功!");
    EXPECT_FALSE(Driver::TryFind(Entry + "1"));
    EXPECT_EQ(Driver::TextOf(Letter + "Text_Title"), "");

    // Unlike mail 1, this one can be deleted without anything being collected first.
    Press(Entry + "3");
    EXPECT_TRUE(IsUsable(Letter + "Btn_Delete"));
    Press(ReceiveAll);
    EXPECT_EQ(TakeReward(), "迷雾 2 大挪移 2 风暴来袭 1 冰冻 1");
    EXPECT_FALSE(IsUsable(ReceiveAll));
    driver->Click(Letter + "Btn_Close");
    EXPECT_FALSE(Driver::IsVisible(LobbyDot));

    ExpectSameAfterLogin();
    // Collecting does not delete: of three mails only the first was removed.
    EXPECT_EQ(LocalPlayer().m_MailList.size(), 2);
    EXPECT_FALSE(Driver::IsVisible(LobbyDot));
}

TEST_F(MailPlay, WhatTheBagCannotHoldStaysInTheMail)
{
    // The bag is full of Fog but has room for coins, so the mail can be collected only in part.
    account.items[Fog] = PlayerData::MaxItemCount;
    account.mails.clear();
    const std::string id = account.SendMail("补给", "", {{Currency::Coin, 5}, {Fog, 1}}, servers.Now()).id;
    OpenMailbox();
    Press(Entry + id);
    Press(Letter + "Btn_Receive");
    EXPECT_EQ(TakeReward(), "金币 5");
    TakeNotice();

    // Clears the record of the first, successful collection, so that the check for no requests
    // covers just the presses that follow.
    servers.ForgetRequests();
    for (const std::string& button : {Letter + "Btn_Receive", ReceiveAll})
    {
        Press(button);
        EXPECT_EQ(TakeNotice(), "背包已满，无法领取");
    }
    Press(Letter + "Btn_Delete");
    EXPECT_THAT(servers.Requests<packetc2w_mails_req>(), testing::IsEmpty());

    // The server's own refusal changes nothing either.
    LocalPlayer().AddItem(Fog, -1);
    // Only the client's count of Fog was lowered, so its own check passes and the request goes
    // out. The server still counts a full bag, and its shorter notice tells the two refusals
    // apart.
    Press(Letter + "Btn_Receive");
    EXPECT_EQ(TakeNotice(), "背包已满");
    EXPECT_EQ(Driver::TextOf(Attachment + "2/Text_Count"), "1");
}

TEST_F(MailPlay, AHundredOddMailsStayInTheirFrames)
{
    account.mails.clear();
    // One attachment of coins and one of each item held; emplace leaves the coins alone if their
    // id comes up again.
    std::map<int, int> everything{{Currency::Coin, 999'999'999}};
    for (const auto& [id, count] : account.items)
        everything.emplace(id, 1);
    // Combines an unclosed size tag, two bytes that are not valid UTF-8 and a very long run
    // without a break.
    const std::string endless = "<size=300>\xff\xe4" + std::string(3000, 'W');
    const std::string first = account.SendMail(endless, endless, everything, servers.Now()).id;
    while (account.mails.size() < 100)
        account.SendMail("", "", {}, servers.Now());
    log.AllowErrors("invalid UTF-8");
    OpenMailbox();

    Press(Entry + first);
    EXPECT_EQ(Driver::Find(Letter + "ContentView")->GetComponent<ScrollView>()->Position(), 1) << "the top";
    for (const Ref<Text>& text : Driver::Find("UIMail")->GetComponentsInChildren<Text>())
        EXPECT_LE(text->GetLayout().Size().x, text->GetNode().Size().x + 1) << text->GetNode().Path();

    // The last attachment and the last mail are reached by dragging.
    const auto dragUntilSeen = [this](const std::string& list, const std::string& path, Vec2 stroke) {
        const Vec2 middle = UI::ScreenCenter(*Driver::Find(list));
        driver->WaitUntil(path, [&] {
            driver->DragBetween(middle - stroke, middle + stroke);
            return UI::Contains(*Driver::Find(list), UI::ScreenCenter(*Driver::Find(path)));
        });
        driver->Step(1);
    };
    dragUntilSeen(Letter + "RewardLIst", Attachment + std::to_string(everything.size()), {-200, 0});
    dragUntilSeen("UIMail/Panel_Left/MailList", Entry + account.mails.back().id, {0, 180});
    Press(Entry + account.mails.back().id);
    Press(Letter + "Btn_Delete");
    // The last mail was sent without attachments, so it can be deleted at once, leaving 99 of the
    // 100.
    EXPECT_EQ(account.mails.size(), 99);
}

} // namespace
} // namespace hexleap
