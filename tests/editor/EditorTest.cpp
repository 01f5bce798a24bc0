/*
 * Works the map editor through its panels and the board, then checks what it paints, saves, loads
 * and erases. Tool, Brush, Load and Save wrap the clicks on the panels, and taps or drags on the
 * board apply the chosen brush. Tests compare whole maps as Grid3DData, the text of saved files,
 * or single cells of the grid. Expected trouble with files is claimed from the log so that it does
 * not fail the test.
 */
#include "editor/ToolTest.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "board/SaveLoadFileSystem.h"
#include "editor/EditorManager.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UI.h"

namespace hexleap
{
namespace
{

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

class EditorTest : public ToolTest
{
protected:
    EditorTest() : ToolTest("editor")
    {
        Start();
        driver->Wait("Canvas/OperatEditor");
        editor = World::FindFirst<EditorManager>();
    }

    void Tool(const std::string& name) { driver->Click("Canvas/OperatEditor/Btn_" + name); }
    // A choice stays in force for later taps until another of its group replaces it.
    void Brush(std::initializer_list<const char*> choices)
    {
        for (const char* choice : choices)
            driver->Click(std::string("Canvas/PutPanel/") + choice);
    }

    // The same button opens and closes the panel, so it is pressed again to clear the way to the
    // board.
    void Load(const std::string& name)
    {
        Tool("LoadMission");
        driver->Step(0.5);
        ClickMission("LoadMissionPanel", name);
        Tool("LoadMission");
    }

    void Save(const std::string& number)
    {
        Tool("SaveMission");
        driver->Step(0.5);
        // Typing adds to the field, so the number of an earlier save has to be removed first.
        driver->Erase("Canvas/SaveMissionPanel/RawImage/InputField");
        driver->Type("Canvas/SaveMissionPanel/RawImage/InputField", number);
        driver->Click("Canvas/SaveMissionPanel/RawImage/Button");
        // Waits until the file is written, which lets callers read it straight after Save.
        SaveLoadFileSystem::WaitForSaves();
        driver->Click("Canvas/SaveMissionPanel/RawImage/Btn_Close");
    }

    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point + Vec3(0, 0.45f, 0)); }
    Grid3DData Map() const { return Grid3DData::FromGrid(*editor->grid); }

    // The cells that are not decorations, each as "x,y,z id/model team score sequence".
    static std::vector<std::string> Cells(const Grid3DData& map)
    {
        std::vector<std::string> cells;
        for (const CellData& cell : map._map)
            if (cell._cfgID != 205)
                cells.push_back(Format("{0},{1},{2} {3}/{4} t{5} s{6} #{7}{8}", cell._index.x, cell._index.y,
                                       cell._index.z, cell._cfgID, cell._modelindex, cell._team, cell._score,
                                       cell._sequence, cell._random ? " random" : ""));
        return cells;
    }

    Ref<EditorManager> editor;
};

TEST_F(EditorTest, APaintedMapIsSavedAndLoadedAsItWas)
{
    Tool("Put");
    // The untouched brush lays three plain tiles, listed below as 200/0 with team 0 and score 0.
    BoardDriver::Drag(*driver, -1, 0, 1, 0);
    // The model buttons count from 1 and the stored index from 0, so Btn_Model2 is saved as 203/1.
    Brush({"PrefabType/List/Btn_Model203", "PrefabEditor/List/Btn_Model2", "TeamEditor/Btn_Team1",
           "ScoreEditor/Btn_Score2"});
    Tap(0, -1);
    // The variant is not chosen again and stays, which is why this tile becomes 201/1.
    Brush({"TeamEditor/Btn_Team2", "ScoreEditor/Btn_Score1", "PrefabType/List/Btn_Model201"});
    Tap(0, 1);
    Brush({"CellEditor/Btn_Chess", "SeqEditor/Btn_Seq3"});
    Tap(1, 0);
    Tap(0, 1); // the start place moves here
    // The start place is known by team and number together, so number 3 of team 1 does not take
    // away number 3 of team 2.
    Brush({"TeamEditor/Btn_Team1"});
    Tap(0, -1);
    // Random neutral pieces are exempt from that rule: both of the next two stay, though they
    // share number 3.
    Brush({"TeamEditor/Btn_Team0", "NeutralType/Btn_Random"});
    Tap(-1, 0);
    Tap(0, 0);
    // There is no tile at (3, 0) to stand on, so the piece is refused and the log says so.
    Tap(3, 0);
    EXPECT_TRUE(log.Saw("摆放失败2 putMode:PutChess y:0"));
    Tool("GenerateEnv");
    // The slider, dragged out over the map, paints nothing there.
    Brush({"CellEditor/Btn_Chessboard"});
    driver->DragBetween(UI::ScreenCenter(*Driver::Find("Canvas/CameraPanel/CellEditor/Slider")), {600, 200});

    const Grid3DData painted = Map();
    EXPECT_EQ(painted._camera_size, 10);
    EXPECT_THAT(Cells(painted),
                ElementsAre("0,1,1 100/0 t2 s0 #3", "0,1,-1 100/0 t1 s0 #3", "-1,1,0 100/0 t11 s0 #3 random",
                            "0,1,0 100/0 t11 s0 #3 random", "-1,0,0 200/0 t0 s0 #0", "0,0,0 200/0 t0 s0 #0",
                            "1,0,0 200/0 t0 s0 #0", "0,0,-1 203/1 t1 s2 #0", "0,0,1 201/1 t2 s1 #0"));
    // The number is read as a value, so "007" is saved as Mission7.
    Save("007");
    EXPECT_EQ(SaveLoadFileSystem::ReadRawJSON(missions / "Mission7.json"), painted);
    // Another map is loaded in between, so that the painted one really has to come back from its
    // file.
    Load("Mission1");
    EXPECT_NE(Map(), painted);
    Load("Mission7");
    EXPECT_EQ(Map(), painted);
}

TEST_F(EditorTest, ShippedMapsSurviveLoadAndSave)
{
    for (const std::string number : {"1", "2", "3", "100"})
    {
        const std::string name = "Mission" + number;
        Load(name);
        // Without this the comparison could pass on the old file even if nothing had been saved.
        fs::remove(missions / (name + ".json"));
        Save(number);
        EXPECT_EQ(Files::Read(missions / (name + ".json")).value(), Files::Read(shipped / (name + ".json")).value());
    }
}

TEST_F(EditorTest, TheRingIsPlainBesideTheTilesAndThreeWide)
{
    Tool("Put");
    Tap(0, 0);
    Tool("GenerateEnv");
    // A second run must not add a second set of decorations, and the counts below would show it.
    Tool("GenerateEnv");
    std::map<int, int> byDistance;
    for (const auto& [index, decoration] : editor->grid->GetEnvEnumerator())
    {
        // Distance in steps on the hexagonal grid: (1, -2) gives (1 + 2 + 1) / 2 = 2.
        const int distance = (std::abs(index.x) + std::abs(index.z) + std::abs(index.x + index.z)) / 2;
        ++byDistance[distance];
        EXPECT_EQ(decoration->m_iModelindex == 0, distance == 1);
    }
    // A ring at distance n around a single tile has 6n cells, hence 6, 12 and 18.
    EXPECT_THAT(byDistance, ElementsAre(Pair(1, 6), Pair(2, 12), Pair(3, 18)));
    Tool("RemoveEnv");
    EXPECT_EQ(editor->grid->GetNumberOfCells(), 1);
}

TEST_F(EditorTest, ALoadedMapIsEditedFromEitherCamera)
{
    Load("Mission1");
    const Grid3D& grid = *editor->grid;
    // Erasing needs no brush, and takes the tile that is pointed at, also near its edge.
    Tool("Remove");
    driver->PressAt(OnScreen(grid.GetPositionCell({0, 0, 1}) - Vec3(0.5f, 0, 0)));
    EXPECT_FALSE(grid.GetTile({0, 0, 1}));

    Tool("Put");
    Brush({"CellEditor/Btn_Chess", "TeamEditor/Btn_Team1"});
    Tool("SwitchCamera");
    // The label offers the way back to the editing view, so it reads differently once the camera
    // has changed.
    EXPECT_EQ(Driver::TextOf("Canvas/OperatEditor/Btn_SwitchCamera"), "切换至编辑视角");
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 5.8f);
    // The start place must be here now, or its absence after the press would prove nothing.
    ASSERT_TRUE(grid.GetChess({-3, 1, -1}));
    // A held press stays on its tile, though the preview and the new piece rise under the pointer.
    driver->PressAt(OnScreen(grid.GetPositionCell({0, 0, 0})), 0.3);
    EXPECT_TRUE(grid.GetChess({0, 1, 0}));
    EXPECT_FALSE(grid.GetChess({-3, 1, -1})) << "the file's first start place of team 1";

    Tool("SwitchCamera");
    // The secondary button erases although the Put tool is still chosen. The tile takes its piece
    // along, and the start number becomes free again.
    driver->PressAt(OnScreen(grid.GetPositionCell({0, 0, 0})), 0.3, PointerButton::Secondary);
    EXPECT_FALSE(grid.GetTile({0, 0, 0}));
    EXPECT_FALSE(editor->team_seq_cell[1].contains(1));
    // Two tiles are missing by now, (0, 0, 1) and (0, 0, 0).
    EXPECT_EQ(grid.GetBoardEnumerator().size(), 59U);

    // Loading leaves the brush ready for the new map.
    Load("Mission2");
    Tool("Put");
    EXPECT_TRUE(Driver::IsVisible("Canvas/PutPanel"));
    Tap(0, 0);
    EXPECT_TRUE(editor->grid->GetChess({0, 1, 0}));
}

TEST_F(EditorTest, TroubleWithFilesCostsNoWork)
{
    // With the folder gone, a valid save has to create it, while a refused name must leave the
    // disk untouched.
    fs::remove_all(missions);
    Tool("Put");
    Tap(0, 0);
    const Grid3DData work = Map();
    // No number at all, one more than the largest 32-bit int, and a path that leads out of the
    // folder.
    for (const char* typed : {"abc", "2147483648", "../1"})
    {
        Save(typed);
        EXPECT_EQ(log.TakeErrors("not a mission number"), 1) << typed;
    }
    EXPECT_FALSE(fs::exists(missions));
    Save("-3");
    EXPECT_TRUE(fs::exists(missions / "Mission-3.json"));

    // A folder now has the name that saving number 5 needs, so the write must fail. The map inside
    // it also shows that the list looks into subfolders.
    folder.Write("missions/Mission5.json/Deep.v2.json", Files::Read(shipped / "Mission3.json").value());
    folder.Write("missions/Broken.json", R"({"_type": 1})");
    folder.Write("missions/Mission4.json.meta", "");
    Save("5");
    EXPECT_EQ(log.TakeErrors("Mission5.json"), 1);
    Load("Broken");
    EXPECT_EQ(log.TakeErrors("Broken.json"), 1);
    // Neither the failed save nor the broken file may change the map being worked on.
    EXPECT_EQ(Map(), work);

    // Names are cut at the first dot, so "Deep.v2.json" is listed as Deep, and the .meta file is
    // left out.
    EXPECT_THAT(editor->MissionList, ElementsAre("Deep", "Broken", "Mission-3"));
    Load("Deep");
    EXPECT_EQ(editor->grid->GetBoardEnumerator().size(), 61U);
}

} // namespace
} // namespace hexleap
