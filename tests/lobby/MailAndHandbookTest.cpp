/*
 * Checks the mail screen and the dragon handbook against answers written as text and delivered
 * through the probe. The fixtures set up the clock or the player's pieces, and the tests then act
 * on the open panel through toggles and buttons. The mail tests step the world's time and watch
 * entries run out. The handbook tests watch the positions of the pieces, which change when a sent
 * formation is accepted and not when a choice is made on screen. Node paths are put together from
 * the prefixes below, so they depend on the node names in the screens.
 */
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "framework/utility/TimeStamps.h"
#include "lobby/BareScreens.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/player/Formation.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

const std::string Entry = "UIMail/Panel_Left/MailList/Viewport/Content/Mail";
const std::string Letter = "UIMail/Panel_Right/";
const std::string Tray = "UIHandbook/Sv_Handbook/Panel_Formation/";
const std::string Detail = "UIHandbook/Panel_Detail/";

void Choose(const std::string& path)
{
    // Sets the toggle directly, without the IsOperable check that Press makes for buttons.
    Driver::Find(path)->GetComponent<Toggle>()->SetOn(true);
}

class MailScreen : public BareScreens
{
protected:
    MailScreen()
    {
        Time::StepWallClockFrom(std::chrono::sys_days(std::chrono::year(2030) / 1 / 1));
        // 100,000 seconds are more than 27 hours, so a time left that mixed up the two clocks
        // would be off by over a day.
        GameManager::Instance().m_serverTimeDiffSeconds = 100'000;
        panels->Open("UIMail");
    }

    static std::string Mail(const std::string& id, int secondsLeft, const std::string& more = "")
    {
        // The lifetime counts from the clock's present reading; 0 makes a mail that is due at
        // once.
        const std::string deadTime = std::to_string(Utility::GetNowStampSeconds() + secondsLeft);
        return " mails { mailId: '" + id + "' title: '" + id + "' deadTime: " + deadTime + ' ' + more + " }";
    }

    void Reply(const std::string& text) { server.Receive<packetw2c_mails_rep>(("result: 1 " + text).c_str()); }
};

TEST_F(MailScreen, TheTimeLeftIsByTheServersClock)
{
    // A has 183,870 seconds left: 2 days, 3 hours, 4 minutes and 30 seconds, of which the display
    // drops the seconds. Its time of 16,200,000 seconds is 187.5 days into 1970, noon on 7 July,
    // so the date holds in time zones less than 12 hours away. C and D are both due now, but D's
    // attachment keeps it in the list, without a time.
    Reply("opType: 1" + Mail("A", ((2 * 24 + 3) * 60 + 4) * 60 + 30, "time: 16200000") + Mail("B", 300) + Mail("C", 0) +
          Mail("D", 0, "attachments { itemId: 1 count: 5 }"));
    EXPECT_EQ(Driver::TextOf(Entry + "A/Background/Img_Time"), "2天3小时4分");
    EXPECT_EQ(Driver::TextOf(Entry + "B/Background/Img_Time"), "0天0小时5分");
    EXPECT_FALSE(Driver::TryFind(Entry + "C"));
    EXPECT_FALSE(Driver::Find(Entry + "D/Background/Img_Time")->IsActive());
    Choose(Entry + "A");
    EXPECT_EQ(Driver::TextOf(Letter + "Text_Time"), "1970-07-07");
}

TEST_F(MailScreen, APurgedMailLeavesTheListAndAnotherStaysOnShow)
{
    Reply("opType: 1" + Mail("A", 2) + Mail("B", 9, "isRead: true") + Mail("C", 5));
    Choose(Entry + "B");
    StepWorld(3.5);
    EXPECT_FALSE(Driver::TryFind(Entry + "A"));

    LocalPlayer().m_MailList.erase("C"); // as the lobby does when it comes first
    // This brings the time to about 4.6 seconds, before C's deadline of 5, so its entry can vanish
    // only because the mail is missing from the player's list.
    StepWorld(1.1);
    EXPECT_FALSE(Driver::TryFind(Entry + "C"));
    EXPECT_EQ(Driver::TextOf(Letter + "Text_Title"), "B");
    EXPECT_TRUE(Driver::Find(Entry + "B")->GetComponent<Toggle>()->IsOn());

    // At about 10.6 seconds B is past its 9 as well. With no letter on show, the delete button
    // must have nothing to send.
    StepWorld(6);
    EXPECT_EQ(Driver::TextOf(Letter + "Text_Title"), "");
    Press(Letter + "Btn_Delete");
    EXPECT_THAT(server.TakeSent(), IsEmpty());
}

TEST_F(MailScreen, APieceNamedByItsUnionIdIsShownAndSettled)
{
    const std::string piece = "{ itemId: 1040007 count: 1 itemType: 3 }";
    Reply("opType: 1" + Mail("A", 99, "attachments " + piece) + Mail("B", 99, "attachments { itemId: 777 count: 1 }"));
    Choose(Entry + "B");
    // Showing a mail whose attachment has no row costs one logged error, and the screen must still
    // be able to show A afterwards.
    EXPECT_EQ(log.TakeErrors("no row 777"), 1);
    Choose(Entry + "A");
    EXPECT_EQ(Driver::Find(Letter + "RewardLIst/Viewport/Content/Item1/Img_Icon")->GetComponent<Image>()->GetSprite(),
              Resources::Load<Sprite>("Images/Chess/Ember"));

    // The answer repeats the piece as what was really received; it marks the mail and puts the
    // piece in the player's list under its full id.
    Reply("opType: 2 recvRealInfo { mailId: 'A' infoList " + piece + " }");
    EXPECT_TRUE(LocalPlayer().m_MailList.at("A")->IsReceived);
    EXPECT_TRUE(LocalPlayer().m_ChessList.contains(1040007));
}

class HandbookScreen : public BareScreens
{
protected:
    // Five dragons, the first four of them in the formation.
    HandbookScreen()
    {
        for (int i = 0; i <= Formation::SlotCount; ++i)
        {
            LocalPlayer().AddChess(UnionId(i));
            // Positions run 1, 2, 3, 4, 0 for i from 0 to 4, where 0 means outside the formation.
            Piece(i).m_iSeqID = (i + 1) % (Formation::SlotCount + 1);
        }
    }

    // The kinds start at 100, and the piece is number 1 of its kind: i = 0 gives 1000001 and i = 4
    // gives 1040001.
    static int UnionId(int i) { return (100 + i) * UnionIdsPerKind + 1; }
    static ChessData& Piece(int i) { return *LocalPlayer().m_ChessList.at(UnionId(i)); }

    static std::string Slots()
    {
        // One digit for each piece in the order of the list, not of the slots: 12340 says that the
        // fifth piece has no slot.
        std::string slots;
        for (const auto& [unionId, piece] : LocalPlayer().m_ChessList)
            slots += std::to_string(piece->m_iSeqID);
        return slots;
    }

    static void PutLastDragonIn(int slot)
    {
        // The button names the slot to fill, so it has to come before the choice of the piece.
        Choose(Tray + Format("Btn_Add{0}", slot));
        Choose("UIHandbook/Sv_Handbook/Viewport/Content/Row2/Item5");
    }

    void Answer(int result) { server.Receive<packetw2c_actor_rep>(Format("opType: 5 result: {0}", result).c_str()); }
};

TEST_F(HandbookScreen, EachAnswerSettlesTheFormationThatWasSentForIt)
{
    panels->Open("UIHandbook");
    Press("UIHandbook/Btn_Formation");
    // Three formations go out: two unchanged ones, then 02341. Answers are matched to them in that
    // order, so Fail and Unknown use up the unchanged ones and the first Success settles the
    // third. The later choice for slot 3 must not show up in the result, and a fourth answer finds
    // nothing left to settle.
    for (int unchanged = 0; unchanged < 2; ++unchanged)
        Press(Tray + "Button");
    PutLastDragonIn(1);
    Press(Tray + "Button");
    PutLastDragonIn(3); // never sent

    Answer(ResultCode::Fail);
    Answer(ResultCode::Unknown);
    EXPECT_EQ(Driver::TextOf("UINotice/Text_jump"), "编队失败 错误码:0");
    EXPECT_EQ(Slots(), "12340");

    // The panel goes away before the last answers, which must still reach the player's pieces.
    panels->Remove("UIHandbook");
    Answer(ResultCode::Success);
    EXPECT_EQ(Slots(), "02341");
    Answer(ResultCode::Success);
    EXPECT_EQ(Slots(), "02341");
}

TEST_F(HandbookScreen, OnlyTheConfirmPanelSendsAFormationThatHasLostAPiece)
{
    panels->Open("UIHandbook");
    Press("UIHandbook/Btn_Formation");
    // The piece is lost while the formation is being edited, which leaves slot 2 without one.
    LocalPlayer().m_ChessList.erase(UnionId(1));
    Press(Tray + "Button");
    EXPECT_EQ(Driver::TextOf("UINotice/Text_jump"), "布阵失败 阵容还有空缺");
    EXPECT_THAT(server.TakeSent(), IsEmpty());

    Driver::Find(Tray + "Panel_Comfirm")->SetActive(true);
    Press(Tray + "Panel_Comfirm/Btn_Comfirm");
    // The list holds pairs of slot and union id. Slot 2 is left out, not sent as an empty pair.
    EXPECT_THAT(server.TakeSent(), ElementsAre("5093 opType: 5 paramList: [1, 1000001, 3, 1020001, 4, 1030001]"));
}

TEST_F(HandbookScreen, TheDetailPaneShowsTheWayToTheNextLevelUnlessThatIsHidden)
{
    const auto bar = [] { return Driver::Find(Detail + "Slider_Exp")->GetComponent<Slider>()->Value(); };
    Piece(0).m_iExp = Piece(0).GetNeedExp() / 4;
    Piece(1).m_iLevel = 10;
    panels->Open("UIHandbook");
    EXPECT_EQ(bar(), 0.25f);

    // Item2 is Piece(1), raised to level 10 above, where the bar is full and the texts say max
    // instead of numbers.
    Choose("UIHandbook/Sv_Handbook/Viewport/Content/Row/Item2");
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(Driver::TextOf(Detail + "Slider_Exp/Text"), "max");
    EXPECT_EQ(Driver::TextOf(Detail + "Btn_LvUp/Text_NeedChip"), "max");
    EXPECT_EQ(Driver::TextOf(Detail + "Text_LevelPerc"), "Lv10/10");

    Const::Get().HideContent = true;
    panels->Open("UIHandbook");
    EXPECT_FALSE(Driver::Find(Detail + "Btn_LvUp")->IsActive());
}

} // namespace
} // namespace hexleap
