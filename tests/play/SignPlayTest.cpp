/*
 * Signs in for a week's rewards and reads the state of the days back as one string. The servers'
 * account is changed behind the client's back to provoke a refusal, after which the same day is
 * signed properly and checked again following a new login.
 */
#include "play/PagePlay.h"

namespace hexleap
{
namespace
{

using SignPlay = PagePlay;

std::string Day(int day)
{
    return Format("UISign/Frame/SignList/Item{0}/", day);
}

// A letter a day: signed, due or waiting.
std::string Week()
{
    std::string week;
    for (int day = 1; day <= 7; ++day)
    {
        const bool isSigned = Driver::IsVisible(Day(day) + "Img_Received");
        EXPECT_NE(Driver::IsVisible(Day(day) + "Btn_Sign"), isSigned) << day;
        // Due is tested first, as such a day is unsigned too. Two signed days give "SSDwwww".
        week += Driver::IsVisible(Day(day) + "Img_BG") ? 'D' : isSigned ? 'S' : 'w';
    }
    return week;
}

TEST_F(SignPlay, OnlyTheDayThatIsDueIsSignedAndOnlyOnce)
{
    standin::Account& account = servers.Player();
    account.daysSigned = 2;
    LogIn();
    driver->Click("UIIndex/Panel_MenuTop/Btn_Sign");
    EXPECT_EQ(Week(), "SSDwwww");
    EXPECT_EQ(Driver::TextOf(Day(7) + "Text_RewardName"), "神秘龙蛋");
    // Day 4 is not due, so pressing it must not even bring up a notice.
    Press(Day(4) + "Btn_Sign");
    EXPECT_EQ(TakeNotice(), "");

    // The client still takes day 3 for due, so the refusal has to come from the server and leave
    // the week unchanged.
    account.today.signedIn = true;
    Press(Day(3) + "Btn_Sign");
    EXPECT_EQ(TakeNotice(), "条件不满足");
    EXPECT_EQ(Week(), "SSDwwww");

    account.today.signedIn = false;
    Press(Day(3) + "Btn_Sign");
    EXPECT_EQ(TakeReward(), "钻石 40");
    EXPECT_EQ(Week(), "SSSwwww");
    driver->Click("UISign/Frame/Btn_Close");
    EXPECT_FALSE(Driver::IsVisible("UIIndex/Panel_MenuTop/Btn_Sign/Img_Rp"));

    ExpectSameAfterLogin();
    driver->Click("UIIndex/Panel_MenuTop/Btn_Sign");
    EXPECT_EQ(Week(), "SSSwwww");
}

} // namespace
} // namespace hexleap
