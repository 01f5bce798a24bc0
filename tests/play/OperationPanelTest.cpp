/*
 * Plays the battle screen's skill, item and skip controls by clicks and long presses, then checks
 * the notices shown, the requests that reached the server and where things lie on the screen.
 * Operations sets up two pieces for the rule tests, and HudAtSize builds on it to repeat the
 * layout tests at several window sizes. The layout tests share one path: OnScreen turns a node's
 * rectangle into pixels, LettersOf narrows that to the glyphs, and ExpectBacked and Tags compare
 * the results. Arrangement and window size are set before a test enters the placement or the
 * turns.
 */
#include "board/BoardCell.h"
#include "board/CharacterManager.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/text/TextLayout.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/ItemFunctionType.h"
#include "framework/kinds/Team.h"
#include "match/GameController.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "screens/match/UIBattle.h"
#include "screens/tutorial/GuideController.h"
#include "support/MatchPlay.h"

#include <cmath>
#include <limits>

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

// `child` brings its own slash: ItemEntry(10000, "/Img_CD") gives
// "UIBattle/OpList/Item_Item/Item/ItemList/10000/Img_CD", and without it the path ends at the
// entry itself.
std::string ItemEntry(int id, const char* child = "")
{
    return Format("{0}/ItemList/{1}{2}", ItemToggle, id, child);
}

class Operations : public MatchPlay
{
protected:
    // The order matters: Ember comes first and is found again as piece 1 of side 0, Sprout second
    // as piece 2. EmberAt and SproutAt rely on this.
    Operations() { Arrange({{Ember, {-3, -1}, {}}, {Sprout, {-2, -1}, {}}}); }

    Hex EmberAt() { return PieceOf(0, 1).at; }
    Hex SproutAt() { return PieceOf(0, 2).at; }

    // Holds an entry, and gives the description's lines as they were just before the press ended.
    std::string HoldAndRead(const std::string& entry, double seconds)
    {
        // Hold does not return until the press is over, so the reading is scheduled beforehand,
        // 0.05 seconds before the end: a hold of 1.2 is read at 1.15. The routine writes into
        // `lines` by reference, which is sound because it runs while this call is still waiting.
        // Each text is followed by "|", and an empty result means that no description was up.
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
    // This is the one item that is really used. It makes the two refusals below differ: Fog is
    // refused because of the round, Meat because of its own cool-down.
    ChooseItem(Meat);
    Tap(SproutAt());
    Settle();

    ChooseItem(Fog);
    EXPECT_TRUE(ShowsNotice("本轮暂时无法使用..."));
    // Fog was refused without having been used, so it must not show a cool-down of its own.
    EXPECT_FALSE(Driver::IsVisible(ItemEntry(Fog, "/Img_CD")));
    ChooseItem(Meat);
    EXPECT_TRUE(ShowsNotice("道具冷却中..."));
    EXPECT_EQ(Driver::TextOf(ItemEntry(Meat, "/Img_CD/Text_CD")), "2");
    EXPECT_EQ(Driver::TextOf(ItemEntry(Meat, "/Img_Count/Text")), "2");

    // A full round takes the cool-down from 2 to 1, which still refuses the Meat. The request
    // count at the end therefore stays at the single use on Sprout.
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

    // The stamina is lowered in the client's piece alone. That is enough, since the refusal has to
    // come from the client before anything is sent.
    ChessAt(EmberAt())->m_iCurVit = 6;
    Tap(EmberAt());
    ChooseSkill(Charge);
    EXPECT_TRUE(ShowsNotice("体力不足..."));

    // The same skill on the same piece was refused above for its condition. With this flag set the
    // reason changes, so the once-a-round rule takes precedence over the skill's own condition.
    LocalPlayer().m_hasUseSkill = true;
    Tap(SproutAt());
    ChooseSkill(JungleBreath);
    EXPECT_TRUE(ShowsNotice("本轮无法使用..."));
    WaitForReplies();
    EXPECT_TRUE(servers.Requests<packetc2w_use_skill_req>().empty());
}

TEST_F(Operations, WhatActsAtOnceIsSentOnceHoweverOftenItIsClicked)
{
    // Logging in separately leaves room to change Fog's row before the battle begins. The table
    // hands out read-only rows, hence the cast; with this function Fog goes off on being chosen
    // instead of waiting for a target.
    LogIn();
    const auto* fog = ExcelDataManager::ExcelM_ItemFunctionCFGs().GetById(Fog);
    const_cast<M_ItemFunctionCFG*>(fog)->Function = ItemFunctionType::Effect_Immediately;
    EnterTurns();
    Tap(EmberAt());
    // Entering the turns sends requests of its own, so the list is emptied to let the counts below
    // cover just these clicks.
    servers.ForgetRequests();
    // Holds the replies back, as a slow server would.
    GameManager::Instance().BeginPresentation();
    // With the replies held back, the second pass finds no answer yet that could have locked the
    // controls. The client has to remember by itself what it has sent, so two clicks on each
    // control still make one request of each kind.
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
    // Read at 1.15 seconds the description is up, while the 0.9 hold further down, read at 0.85,
    // finds none. The delay before it appears must stay between those two.
    EXPECT_EQ(HoldAndRead(Format("{0}/SkillList/{1}", SkillToggle, Charge), 1.2), "横冲直撞|" + skill.SkillDesc + "|");
    EXPECT_FALSE(Driver::IsVisible(Description));
    EXPECT_TRUE(GameManager::Instance().m_isUsingSkil) << "the press also counts as a click";

    driver->Click(ItemToggle);
    EXPECT_EQ(HoldAndRead(ItemEntry(Swap), 0.9), "");
    // The skill's description was shown in the same panel before this. The cool-down line must be
    // back for an item, here with Fog's 3 rounds.
    EXPECT_TRUE(HoldAndRead(ItemEntry(Fog), 1.2).starts_with("迷雾|冷却|3回合|"));
    // Releasing the item entry counts as a click too, and choosing an item ends the skill choice
    // that the earlier hold had started.
    EXPECT_TRUE(GameManager::Instance().m_isUsingItem && !GameManager::Instance().m_isUsingSkil);
}

TEST_F(Operations, AChoiceDoesNotOutliveItsTurn)
{
    EnterTurns();
    // Fog is chosen but never given a target, so the choice is still open when the turn is passed.
    // In the next turn the cancel button must end the Charge, with no item choice from before in
    // its way.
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
    // The tutorial is switched on only now, because it would also hold back the clicks that lead
    // up to this point.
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
    // The list needs a moment to open; measured at once, its bounds would not be those the player
    // sees.
    driver->Step(0.3);
    const Rect list = Canvas::BoundsOf(*Driver::Find(Format("{0}/ItemList", ItemToggle)));
    EXPECT_TRUE(list.Intersection(Canvas::BoundsOf(*Driver::Find("UIGame/GameInfo/RightPanel/Head/Emoji"))).IsEmpty());

    driver->Click("UIGame/Setting/Btn_Set");
    // The driver refuses to click what something else covers, so the exception proves that the
    // menu lies over the button. The Pass after closing it shows that the button is free again.
    EXPECT_THROW(driver->Click(SkipButton), DriveError);
    driver->Click("UIGameSetting/Image/Btn_Close");
    Pass();
}

// Where a part of a node shows, in screen pixels: through the board's camera on a world canvas.
Rect OnScreen(const Node& node, const Rect& local)
{
    const bool inScene = node.GetComponentInParents<Canvas>()->GetSpace() == Canvas::Space::World;
    const Camera& camera = *GameManager::Instance().m_CurCamera;
    // The bounds start inside out, with min at the largest float and max at the lowest, so the
    // first corner sets both and the others can only widen them.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are projected, since under a tilted camera or a turned node the outermost
    // points need not come from local.min and local.max.
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)})
    {
        const Vec3 world = node.ToWorld(Vec3(corner, 0));
        const Vec2 point = inScene ? camera.WorldToScreenPoint(world) : Canvas::ToScreen(Vec2(world));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

// Around the letters as they are set, each one em high, rather than around the text's box.
Rect LettersOf(Text& text)
{
    const Vec2 origin = text.GetNode().LocalRect().min;
    Rect letters{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const PlacedGlyph& glyph : text.GetLayout().Glyphs())
    {
        const float size = glyph.style.size;
        // The pen sits on the baseline. A glyph reaches Ascent * size above it and (1 - Ascent) *
        // size below, which adds up to one em: with an Ascent of 0.8 and a size of 20 that would
        // be 16 up and 4 down. A text without glyphs would keep the inside-out start values.
        letters.min = glm::min(letters.min, origin + glyph.pen - Vec2(0, (1 - Font::Ascent) * size));
        letters.max = glm::max(letters.max, origin + glyph.pen + Vec2(glyph.Width(), Font::Ascent * size));
    }
    return OnScreen(text.GetNode(), letters);
}

bool Overlap(const Rect& a, const Rect& b)
{
    return !a.Intersection(b).IsEmpty();
}

// Position and size are rounded separately, so a rectangle from (10.4, 20) that is 30 by 12 reads
// "[10,20 30x12]".
std::string Describe(const Rect& rect)
{
    return Format("[{0},{1} {2}x{3}]", std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x),
                  std::lround(rect.Size().y));
}

// Every text under `root` that is shown stands on a picture that was drawn before it and holds all its letters.
void ExpectBacked(const Node& root)
{
    // Graphics are visited in the order of the hierarchy, which is also the order of drawing. At
    // each text the list thus holds just the pictures beneath it, and a picture that comes later
    // cannot count as its backing.
    std::vector<Rect> backings;
    for (const Ref<Graphic>& graphic : root.GetComponentsInChildren<Graphic>())
    {
        // What is hidden or fully transparent needs no backing and cannot serve as one.
        if (!UI::IsVisible(graphic->GetNode()) || graphic->Alpha() <= 0)
            continue;
        // An image without a sprite is a plain area and does not count as a picture.
        if (const auto image = dynamic_cast<const Image*>(graphic.Get()); image && image->GetSprite())
            backings.push_back(OnScreen(image->GetNode(), image->GetNode().LocalRect()));
        const auto text = dynamic_cast<Text*>(graphic.Get());
        if (!text || text->ShownText().empty())
            continue;
        const Rect letters = LettersOf(*text);
        // A single picture must hold both corners; two that cover the letters only together do not
        // pass.
        EXPECT_TRUE(std::ranges::any_of(
            backings,
            [&](const Rect& backing) { return backing.Contains(letters.min) && backing.Contains(letters.max); }))
            << text->ShownText() << " at " << Describe(letters);
    }
}

class HudAtSize : public Operations, public testing::WithParamInterface<std::pair<int, int>>
{
protected:
    // What a piece's tag shows on the screen, in pixels.
    struct Tag
    {
        std::string piece;
        Rect whole{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        std::vector<Rect> texts;
    };

    // Measures the tags as they stand at this moment, so it has to be called again after each
    // change of the board or the camera. Pieces without a bar are left out.
    static std::vector<Tag> Tags()
    {
        std::vector<Tag> tags;
        for (const auto& [index, chess] : BoardController::m_Grid()->GetChessEnumerator())
        {
            const Ref<CharacterManager> bar = chess->GetComponent<CharacterManager>();
            if (!bar || !bar->UIBar)
                continue;
            Tag& tag = tags.emplace_back(Tag{.piece = Format("the tag at {0},{1}", index.x, index.z)});
            for (const Ref<Graphic>& graphic : bar->UIBar->GetComponentsInChildren<Graphic>())
            {
                // The line that pops up over a piece for a moment is no part of its tag.
                if (graphic->GetNode().Name() == "Text_Skill")
                    continue;
                // A picture counts with its whole box, a text just with its letters, because a
                // text's box may be far larger than what is seen of it.
                Rect shown = OnScreen(graphic->GetNode(), graphic->GetNode().LocalRect());
                if (const auto text = dynamic_cast<Text*>(graphic.Get()))
                {
                    shown = LettersOf(*text);
                    tag.texts.push_back(shown);
                    EXPECT_GE(shown.Size().y, LeastTextPixels) << tag.piece << ": " << text->ShownText();
                }
                tag.whole = {glm::min(tag.whole.min, shown.min), glm::max(tag.whole.max, shown.max)};
            }
        }
        return tags;
    }

    // No tag covers a text of another, nor a cost of the marked tiles.
    static void ExpectReadableTags()
    {
        const std::vector<Tag> tags = Tags();
        EXPECT_EQ(tags.size(), 12U) << "four dragons a side and four stones";
        // Each pair is compared in both directions, the whole of one tag against the texts of the
        // other. Pictures may overlap pictures; only a covered text is a failure.
        for (const Tag& tag : tags)
            for (const Tag& other : tags)
                for (const Rect& text : other.texts)
                    EXPECT_TRUE(&tag == &other || !Overlap(tag.whole, text))
                        << tag.piece << " " << Describe(tag.whole) << " covers a text of " << other.piece << " "
                        << Describe(text);
        // Only tiles whose cost is showing are checked. During the placement there may be none,
        // and this part then passes without a comparison.
        for (const auto& [index, tile] : BoardController::m_Grid()->GetBoardEnumerator())
        {
            const Ref<Text> cost = tile->TryFind<Text>("Canvas/Text_Cost");
            if (!cost || !UI::IsVisible(cost->GetNode()))
                continue;
            const Rect digits = LettersOf(*cost);
            for (const Tag& tag : tags)
                EXPECT_FALSE(Overlap(digits, tag.whole)) << "the cost at " << index.x << "," << index.z << " "
                                                         << Describe(digits) << " crosses " << tag.piece;
        }
    }

    // At the smallest window, about the design's least text.
    static constexpr float LeastTextPixels = 14;
};

TEST_P(HudAtSize, EveryTileStaysWithinReachWithTheListsOpen)
{
    std::tie(options.width, options.height) = GetParam();
    EnterTurns();
    Tap(EmberAt());
    driver->Click("UIGame/Btn_Emoji");
    // The emoji list is open already and each toggle adds its own list, so the board is tested
    // against both cases with the screen at its fullest.
    for (const char* toggle : {SkillToggle, ItemToggle})
    {
        driver->Click(toggle);
        driver->Step(0.3);
        for (const auto& [cell, tile] : Table().GetBoard().tiles)
        {
            // The point lies 0.45 above the cell's position, near where a player would aim at the
            // tile. If the UI catches the pointer there, a tap can never reach the board.
            const Vec3 top = BoardController::m_Grid()->GetPositionCell({cell.x, 0, cell.z}) + Vec3(0, 0.45f, 0);
            EXPECT_FALSE(UI::CatchesPointerAt(GameManager::Instance().m_CurCamera->WorldToScreenPoint(top)))
                << cell.x << "," << cell.z;
        }
    }
    // Notices start from Item_pos, which is a separate node and does not follow the item button by
    // itself. The two must stay within 10 units at each window size.
    EXPECT_LT(glm::distance(Driver::Find("UINotice/Item_pos")->Position(),
                            Driver::Find(Format("{0}/Base/Icon", ItemToggle))->Position()),
              10);
}

// Both sides' dragons stand as close as their starting tiles let them, each one beside two or three others.
TEST_P(HudAtSize, TagsAndNoticesReadOverTheBoardAndNoTagCoversAnother)
{
    std::tie(options.width, options.height) = GetParam();
    // The second side is the first with its coordinates negated, such as {-3, -1} and {3, 1}, so
    // both stand equally crowded. This replaces the two pieces arranged by the fixture.
    Arrange({{Ember, {-2, -2}, {}}, {Sprout, {-1, -2}, {}}, {Ember + 1, {-3, -1}, {}}, {Sprout + 1, {-2, -1}, {}}},
            {{Ember, {2, 2}, {}}, {Sprout, {1, 2}, {}}, {Ember + 1, {3, 1}, {}}, {Sprout + 1, {2, 1}, {}}});
    EnterPlacement();
    {
        SCOPED_TRACE("the placement");
        ExpectReadableTags();
    }

    EndPlacement();
    Tap({-2, -2});
    driver->Step(0.5);
    {
        SCOPED_TRACE("a dragon chosen");
        ExpectReadableTags();
    }

    // The notices, the line over a piece and the score changes are all started before one shared
    // step of 0.5 seconds, so they are on the screen together when their backings are measured.
    // Fading or unopened ones would be skipped as invisible.
    UIPanelManager::Instance().ShowJumpNotice(true, "编队成功!");
    UIPanelManager::Instance().ShowFlashNotice("你已有1次未移动，累计5次将判负");
    ChessAt({1, 2})->ShowEffectText("占领惩罚");
    // Only tiles that have a score and belong to the second team play the change, as if the first
    // team were taking a point from them.
    for (const auto& [index, tile] : BoardController::m_Grid()->GetBoardEnumerator())
        if (tile->m_iScore > 0 && tile->m_iTeam == Team::Two)
            tile->PlayScoreChangeAni(1, Team::One);
    driver->Step(0.5);
    ExpectBacked(*Driver::Find("UINotice"));
    for (const auto& [index, tile] : BoardController::m_Grid()->GetBoardEnumerator())
        ExpectBacked(tile->GetNode());
    for (const auto& [index, chess] : BoardController::m_Grid()->GetChessEnumerator())
        ExpectBacked(chess->GetNode());
}

// The sizes cover 16:9, 4:3 and an ultra-wide window, and each HudAtSize test runs once for each
// of them. The generator names the cases after the size, such as "1280x720".
INSTANTIATE_TEST_SUITE_P(, HudAtSize,
                         testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}),
                         [](const auto& size) { return Format("{0}x{1}", size.param.first, size.param.second); });

} // namespace
} // namespace hexleap
