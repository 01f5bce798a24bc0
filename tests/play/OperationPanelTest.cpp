#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/ItemFunctionType.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/match/UIBattle.h"
#include "screens/tutorial/GuideController.h"
#include "support/MatchPlay.h"

namespace hexleap
{
namespace
{

constexpr int Sprout = 100, Ember = 104;
constexpr int EarthGift = 100, JungleBreath = 101, Charge = 104;
constexpr int Fog = 10000, Swap = 10002, Meat = 10004;
constexpr const char* SkillToggle = "UIBattle/OpList/Item_Skill/Skill";
constexpr const char* ItemToggle = "UIBattle/OpList/Item_Item/Item";
constexpr const char* Description = "UIBattle/Panel_SkillDesc";

std::string ItemEntry(int id, const char* child = "")
{
    return Format("{0}/ItemList/{1}{2}", ItemToggle, id, child);
}

class Operations : public MatchPlay
{
protected:
    Operations() { Arrange({{Ember, {-3, -1}, {}}, {Sprout, {-2, -1}, {}}}); }

    Hex EmberAt() { return PieceOf(0, 1).at; }
    Hex SproutAt() { return PieceOf(0, 2).at; }

    // Holds an entry, and gives the description's lines as they were just before the press ended.
    std::string HoldAndRead(const std::string& entry, double seconds)
    {
        std::string lines;
        const Tracked reader;
        StartRoutine(reader, CallAfter(seconds - 0.05, [&] {
                         for (const Ref<Text>& text : Driver::Find(Description)->GetComponentsInChildren<Text>())
                             lines += text->GetText() + "|";
                     }));
        driver->Hold(entry, seconds);
        return lines;
    }
};

TEST_F(Operations, ARefusedItemSaysWhyAndSendsNothing)
{
    EnterTurns();
    ChooseItem(Swap);
    EXPECT_TRUE(ShowsNotice("无法使用道具..."));
    ChooseItem(Meat);
    Tap(SproutAt());
    Settle();

    ChooseItem(Fog);
    EXPECT_TRUE(ShowsNotice("本轮暂时无法使用..."));
    EXPECT_FALSE(Driver::IsVisible(ItemEntry(Fog, "/Img_CD")));
    ChooseItem(Meat);
    EXPECT_TRUE(ShowsNotice("道具冷却中..."));
    EXPECT_EQ(Driver::TextOf(ItemEntry(Meat, "/Img_CD/Text_CD")), "2");
    EXPECT_EQ(Driver::TextOf(ItemEntry(Meat, "/Img_Count/Text")), "2");

    Pass();
    OpponentMoves();
    ChooseItem(Meat);
    EXPECT_EQ(Driver::TextOf(ItemEntry(Meat, "/Img_CD/Text_CD")), "1");
    EXPECT_TRUE(Driver::IsVisible(ItemEntry(Fog, "/Background")));
    WaitForReplies();
    EXPECT_EQ(servers.Requests<packetc2w_use_item_req>().size(), 1);
}

TEST_F(Operations, ARefusedSkillSaysWhyAndSendsNothing)
{
    EnterTurns();
    driver->Click(SkillToggle);
    EXPECT_FALSE(Driver::IsVisible(Format("{0}/SkillList", SkillToggle))) << "nothing is selected";
    Tap(SproutAt());
    ChooseSkill(JungleBreath);
    EXPECT_TRUE(ShowsNotice("条件不满足..."));

    ChessAt(EmberAt())->m_iCurVit = 6;
    Tap(EmberAt());
    ChooseSkill(Charge);
    EXPECT_TRUE(ShowsNotice("体力不足..."));

    LocalPlayer().m_hasUseSkill = true;
    Tap(SproutAt());
    ChooseSkill(JungleBreath);
    EXPECT_TRUE(ShowsNotice("本轮无法使用..."));
    WaitForReplies();
    EXPECT_TRUE(servers.Requests<packetc2w_use_skill_req>().empty());
}

TEST_F(Operations, WhatActsAtOnceIsSentOnceHoweverOftenItIsClicked)
{
    LogIn();
    const auto* fog = ExcelDataManager::ExcelM_ItemFunctionCFGs().GetById(Fog);
    const_cast<M_ItemFunctionCFG*>(fog)->Function = ItemFunctionType::Effect_Immediately;
    EnterTurns();
    Tap(EmberAt());
    servers.ForgetRequests();
    // Holds the replies back, as a slow server would.
    GameManager::Instance().BeginPresentation();
    for (int click = 0; click < 2; ++click)
    {
        ChooseSkill(EarthGift);
        ChooseItem(Fog);
        driver->Click(SkipButton);
    }
    WaitForReplies();
    EXPECT_EQ(servers.Requests<packetc2w_use_item_req>().size(), 1);
    EXPECT_EQ(servers.Requests<packetc2w_use_skill_req>().size(), 1);
    EXPECT_EQ(servers.Requests<packetc2w_game_op_req>().size(), 1);
}

TEST_F(Operations, ALongPressDescribesAndAnItemKeepsItsCoolDownLineAfterASkill)
{
    EnterTurns();
    Tap(EmberAt());
    driver->Click(SkillToggle);
    const M_ChessSkillCFG& skill = *ExcelDataManager::ExcelM_ChessSkillCFGs().GetById(Charge);
    EXPECT_EQ(HoldAndRead(Format("{0}/SkillList/{1}", SkillToggle, Charge), 1.2), "横冲直撞|" + skill.SkillDesc + "|");
    EXPECT_FALSE(Driver::IsVisible(Description));
    EXPECT_TRUE(GameManager::Instance().m_isUsingSkil) << "the press also counts as a click";

    driver->Click(ItemToggle);
    EXPECT_EQ(HoldAndRead(ItemEntry(Swap), 0.9), "");
    EXPECT_TRUE(HoldAndRead(ItemEntry(Fog), 1.2).starts_with("迷雾|冷却|3回合|"));
    EXPECT_TRUE(GameManager::Instance().m_isUsingItem && !GameManager::Instance().m_isUsingSkil);
}

TEST_F(Operations, AChoiceDoesNotOutliveItsTurn)
{
    EnterTurns();
    ChooseItem(Fog);
    Pass();
    OpponentMoves();
    Tap(EmberAt());
    ChooseSkill(Charge);
    driver->Click(CancelButton);
    EXPECT_FALSE(GameManager::Instance().m_isUsingSkil);
}

TEST_F(Operations, TheTutorialLetsNothingThroughThatItHasNotAskedFor)
{
    EnterTurns();
    Tap(EmberAt());
    GuideController::Instance().HasComplete = false;
    servers.ForgetRequests();
    driver->Click(SkipButton);
    driver->Click(SkillToggle);
    EXPECT_FALSE(Driver::IsVisible(Format("{0}/SkillList", SkillToggle)));
    driver->Click(ItemToggle);
    EXPECT_FALSE(Driver::IsVisible(ItemEntry(Fog)));
    EXPECT_FALSE(Driver::Find(ItemToggle)->GetComponent<Toggle>()->IsOn()) << "the click it asks for must tick it";
    WaitForReplies();
    EXPECT_TRUE(servers.Requests<packetc2w_game_op_req>().empty());
}

TEST_F(Operations, TheMenuCoversThemAndTheOpenItemListCoversNoEmoji)
{
    EnterTurns();
    driver->Click(ItemToggle);
    driver->Step(0.3);
    const Rect list = Canvas::BoundsOf(*Driver::Find(Format("{0}/ItemList", ItemToggle)));
    EXPECT_TRUE(list.Intersection(Canvas::BoundsOf(*Driver::Find("UIGame/GameInfo/RightPanel/Head/Emoji"))).IsEmpty());

    driver->Click("UIGame/Setting/Btn_Set");
    EXPECT_THROW(driver->Click(SkipButton), DriveError);
    driver->Click("UIGameSetting/Image/Btn_Close");
    Pass();
}

class HudAtSize : public Operations, public testing::WithParamInterface<std::pair<int, int>>
{
};

TEST_P(HudAtSize, EveryTileStaysWithinReachWithTheListsOpen)
{
    std::tie(options.width, options.height) = GetParam();
    EnterTurns();
    Tap(EmberAt());
    driver->Click("UIGame/Btn_Emoji");
    for (const char* toggle : {SkillToggle, ItemToggle})
    {
        driver->Click(toggle);
        driver->Step(0.3);
        for (const auto& [cell, tile] : Table().GetBoard().tiles)
        {
            const Vec3 top = BoardController::m_Grid()->GetPositionCell({cell.x, 0, cell.z}) + Vec3(0, 0.45f, 0);
            EXPECT_FALSE(UI::CatchesPointerAt(GameManager::Instance().m_CurCamera->WorldToScreenPoint(top)))
                << cell.x << "," << cell.z;
        }
    }
    EXPECT_LT(glm::distance(Driver::Find("UINotice/Item_pos")->Position(),
                            Driver::Find(Format("{0}/Base/Icon", ItemToggle))->Position()),
              10);
}

INSTANTIATE_TEST_SUITE_P(, HudAtSize, testing::Values(std::pair{1280, 720}, std::pair{1024, 768}));

} // namespace
} // namespace hexleap
