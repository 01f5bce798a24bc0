/*
 * Plays on the battle test bench through its buttons and through taps on the board, then checks
 * marks, pieces and fog. The fixture starts the tool, waits for its mission list and loads the
 * first map. Press uses the buttons beside the list, Operate those of the battle panel, and
 * ExpectMove plays one whole move. Marks are read through BoardDriver::Look, while pieces and
 * tiles come directly from the bench's grid.
 */
#include "editor/ToolTest.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "editor/TestManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "framework/kinds/BuffType.h"
#include "online/player/DataManager.h"
#include "support/NetProbe.h"

namespace hexleap
{
namespace
{

using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Place = std::pair<int, int>;

// On the first map. Team 1 stands at (-3, -1), (-2, -1), (-1, -2) and (-1, -3), and team 2 opposite; the second of
// each can charge and the third can walk the void.
class BenchTest : public ToolTest
{
protected:
    BenchTest() : ToolTest("bench")
    {
        Start();
        driver->Wait("Canvas/MissionListPanel");
        bench = World::FindFirst<TestManager>();
        Load("Mission1");
    }

    void Load(const std::string& name)
    {
        ClickMission("MissionListPanel", name);
        // ChessAt and TileAt dereference the grid, so tests may go on only once it exists.
        driver->WaitUntil("the map", [] { return static_cast<bool>(TestManager::m_Grid()); });
    }

    void Press(const std::string& name) { driver->Click("Canvas/MissionListPanel/Btn_" + name); }
    void Operate(const std::string& path)
    {
        driver->Step(0.3); // a list may be on its way in
        driver->Click("UIBattleTest/OpList/" + path);
    }

    static Ref<ChessCell> ChessAt(int x, int z) { return TestManager::m_Grid()->GetChess({x, 1, z}); }
    static Ref<BoardCell> TileAt(int x, int z) { return TestManager::m_Grid()->GetTile({x, 0, z}); }
    static std::vector<Place> Marks()
    {
        std::vector<Place> places;
        for (const BoardState::Mark& mark : BoardDriver::Look().marks)
            places.emplace_back(mark.x, mark.z);
        return places;
    }

    // Plays a move and waits for its landing. The same piece object must arrive, rest on its cell,
    // have full vitality and leave no marks behind. The ASSERT ends only this helper, and the
    // calling test goes on.
    void ExpectMove(Place from, Place to)
    {
        const Ref<ChessCell> chess = ChessAt(from.first, from.second);
        Tap(from.first, from.second);
        Tap(to.first, to.second);
        driver->WaitUntil("the landing", [] { return !BoardDriver::Look().busy; });
        ASSERT_EQ(ChessAt(to.first, to.second), chess);
        EXPECT_LT(glm::distance(chess->GetNode().Position(), TestManager::m_Grid()->GetPositionCell(chess->GetIndex())),
                  0.01f);
        EXPECT_EQ(chess->m_iCurVit, chess->m_iMaxVit);
        EXPECT_THAT(Marks(), IsEmpty());
    }

    Ref<TestManager> bench;
};

TEST_F(BenchTest, EachSideMovesItsOwnPiecesForFree)
{
    // The piece jumps its own neighbour at (-2, -1) and lands as far behind it, at (-1, -1).
    ExpectMove({-3, -1}, {-1, -1});
    // It is not team 2's turn yet, so picking its piece shows nothing until Red is pressed.
    Tap(3, 1);
    EXPECT_THAT(Marks(), IsEmpty());

    Press("Red");
    Operate("Item");
    EXPECT_EQ(Driver::TextOf("UIBattleTest/OpList/Item/ItemList/10004/Background/Img_Count"), "5");
    Operate("Item");
    ExpectMove({3, 1}, {1, 1});

    // Neither an enemy nor a frozen piece inherits the routes of the piece before, or its skills.
    ChessAt(1, 3)->OnAddBuff(BuffType::Buff_Frozen);
    // The first place holds the enemy that moved there at the start, the second the frozen piece.
    for (const auto& [x, z] : {Place(-1, -1), Place(1, 3)})
    {
        Tap(1, 2);
        // Makes sure there are routes to inherit. Without a mark on (0, 2) the checks below would
        // prove nothing.
        ASSERT_THAT(Marks(), testing::Contains(Place(0, 2)));
        Tap(x, z);
        Operate("Skill");
        Operate("Skill/SkillList/105");
        EXPECT_THAT(Marks(), IsEmpty());
        Operate("Cancel");
        // This was a legal target for the piece picked before, so a leftover route would bring a
        // piece here.
        Tap(0, 2);
        EXPECT_FALSE(ChessAt(0, 2));
    }
}

TEST_F(BenchTest, FogComesAndGoesAndFollowsTheSide)
{
    Press("LoadFrog");
    EXPECT_EQ(Driver::TextOf("Canvas/MissionListPanel/Btn_LoadFrog"), "去除迷雾");
    EXPECT_TRUE(TileAt(-1, 0)->HasParticle(ParticleType::FrogMe));
    EXPECT_TRUE(TileAt(1, 0)->HasParticle(ParticleType::FrogOpp));
    // The fog stays where it is. Only the side that looks at it changes, so own and enemy
    // particles trade places.
    Press("Red");
    EXPECT_TRUE(TileAt(-1, 0)->HasParticle(ParticleType::FrogOpp));
    EXPECT_TRUE(TileAt(1, 0)->HasParticle(ParticleType::FrogMe));
    // The same button that placed the fog takes it away again.
    Press("LoadFrog");
    EXPECT_FALSE(TileAt(-1, 0)->HasFrog() || TileAt(1, 0)->HasFrog());
    EXPECT_THAT(TileAt(1, 0)->m_ParticleList, IsEmpty());
}

TEST_F(BenchTest, ItemsAndSkillsShowTheirTargetsAndSendNothing)
{
    // Listens from before the first move, so that the last line covers all that was done in
    // between.
    NetProbe net;
    ExpectMove({-3, -1}, {-1, -1});
    Tap(-1, -2);

    Operate("Item");
    Operate("Item/ItemList/10004");
    // These are the four pieces of team 1, with the moved one at its new place.
    EXPECT_THAT(Marks(), UnorderedElementsAre(Place(-1, -1), Place(-2, -1), Place(-1, -2), Place(-1, -3)));
    Operate("Item/ItemList/10001");
    Tap(-1, -1);
    // Of the six neighbours of (-1, -1), its own side holds (-2, -1) and (-1, -2), which leaves
    // four.
    EXPECT_THAT(Marks(), UnorderedElementsAre(Place(0, -1), Place(-1, 0), Place(-2, 0), Place(0, -2)));
    // Choosing a target only aims here, and the piece does not move.
    Tap(0, -1);
    EXPECT_FALSE(ChessAt(0, -1));
    Operate("Item/ItemList/10006");
    // An item that cannot be aimed logs one error, and the marks of the item before it must not
    // stay.
    EXPECT_EQ(log.TakeErrors("Error ItemFunc 7"), 1);
    EXPECT_THAT(Marks(), IsEmpty());
    Operate("Cancel");
    // Cancel keeps the piece picked while aiming, not the one that was selected when the item list
    // was opened.
    EXPECT_TRUE(ChessAt(-1, -1)->IsSelect());

    Tap(-2, -1);
    Operate("Skill");
    Operate("Skill/SkillList/104");
    EXPECT_THAT(Marks(), testing::Contains(Place(-2, 2))) << "the egg at the end of a line";
    Operate("Cancel");

    // Low vitality shortens the normal reach, so the skill has more tiles to add. Cancel must then
    // bring back exactly the short list.
    ChessAt(-1, -2)->m_iCurVit = 5;
    Tap(-1, -2);
    const std::vector<Place> tired = Marks();
    Operate("Skill");
    Operate("Skill/SkillList/105");
    EXPECT_GT(Marks().size(), tired.size());
    Operate("Cancel");
    EXPECT_EQ(Marks(), tired);

    Operate("Skip");
    EXPECT_THAT(net.TakeSent(), IsEmpty());
}

TEST_F(BenchTest, FromTheFarSideTeamTwoActsFirst)
{
    bench->SetUp(TestParams::Decode(
        R"({"CameraTeam": 2, "seat2Chess": [{"m_iCfgID": 100, "m_iTeamID": 2, "m_iSeqID": 1}], "seat1Frog": [[40, 0]]})",
        "far"));
    Load("Mission1");
    // Seen from team 2's side, the camera looks towards smaller z.
    EXPECT_LT(Camera::Main()->GetNode().Forward().z, 0);
    Press("LoadFrog");
    // Team 2 moves without Red being pressed first. The press that follows hands the turn to team
    // 1.
    ExpectMove({3, 1}, {3, 0});
    Press("Red");
    EXPECT_EQ(LocalPlayer().m_iTeamID, Team::One);
}

TEST_F(BenchTest, ANewMapStartsClean)
{
    // Leaves fog, a changed side, a moved piece and a half-aimed item behind, all of which the
    // next map has to cope with.
    Press("LoadFrog");
    Press("Red");
    ExpectMove({3, 1}, {1, 1});
    Operate("Item");
    Operate("Item/ItemList/10001");
    // No map has a start place of this number.
    DataManager::Instance().FindBySeat(0)->m_ChessList.at(1)->m_iSeqID = 9;

    Load("Mission2");
    // The old grid must be gone from the world, not merely replaced in the bench.
    EXPECT_EQ(World::FindAll<Grid3D>().size(), 1U);
    EXPECT_EQ(BoardDriver::Look().pieces.size(), 3U + 3 + 4);
    EXPECT_THAT(bench->m_HighLightBoards, IsEmpty());
    // A first press on the new map places fog, so the button does not remember that it was on
    // before.
    Press("LoadFrog");
    EXPECT_TRUE(TileAt(1, 0)->HasMyFrog());
    Operate("Item");
    EXPECT_TRUE(Driver::IsVisible("UIBattleTest/OpList/Item/ItemList/10004/Background")) << "it may be aimed";
    Operate("Item");
    ExpectMove({2, 1}, {1, 1});
}

} // namespace
} // namespace hexleap
