/*
 * Takes maps from text to a built grid and back, then starts and rejoins matches on them. The
 * helpers fill the players' records and load a map. A load builds the board from the map's file
 * and from those records, and a rejoin brings the same grid up to the records as they are then.
 * Loading and saving run on past the call, so the tests step the world or wait before they look at
 * the outcome.
 */
#include "board/Grid3DData.h"
#include "board/SaveLoadFileSystem.h"
#include "board/TestBoard.h"
#include "engine/io/Files.h"
#include "framework/Const.h"
#include "framework/resources/ResourceManager.h"

namespace hexleap
{
namespace
{

class Maps : public TestBoard
{
protected:
    static std::string Path(int id) { return MissionManager::MapPathPrefix + std::to_string(id); }
    static std::string Text(int id) { return ResourceManager::Instance().LoadSync<TextAsset>(Path(id))->text; }

    // Returns the record that the player's list holds, not a copy, so a test can change it later,
    // as the server would before a rejoin.
    static ChessData& Own(int seat, int uid, int sequence, Int3 index)
    {
        auto record = std::make_shared<ChessData>(ChessData::Owned(uid));
        record->m_iTeamID = Seat(seat).m_iTeamID;
        record->m_iSeqID = sequence;
        record->m_Index = index;
        return *(Seat(seat).m_ChessList[uid] = record);
    }

    static ChessData Egg(int x, int z)
    {
        return {.m_Index = {x, 1, z}, .m_iTeamID = Team::Neutral, .m_iCfgID = ChessData::NeutralKind};
    }

    void Load(int id, std::vector<ChessData> neutral = {})
    {
        bool done = false;
        ResourceManager::Instance().LoadMap(Path(id), std::move(neutral), [&] { done = true; });
        // The map arrives over several steps. The grid pointer is fetched only afterwards, because
        // the load puts a new grid in place of the old one.
        ASSERT_TRUE(StepUntil([&] { return done; }));
        grid = MissionManager::Instance().m_Grid;
    }
};

TEST_F(Maps, EachIsTheSameAfterBeingBuiltSavedAndRead)
{
    for (const int id : {1, 2, 3, 100})
    {
        grid->GetNode().DestroyNow();
        Grid3DData original = *Grid3DData::Parse(Text(id));
        // Quotes and a line break in the name have to survive being escaped in the file.
        original._name = "岛 \"1\"\n";
        grid = original.ToGrid3D(nullptr);
        SaveLoadFileSystem::SaveAsyncRawJSON(*grid, game.folder / "maps/Mission.json");
        // The grid goes away right after the save is asked for, and the file is read with no wait
        // in between. The save must therefore not need the grid any more, and the load has to find
        // the finished file.
        grid->GetNode().DestroyNow();
        grid = SaveLoadFileSystem::LoadRawJSON(game.folder / "maps/Mission.json", nullptr);

        Grid3DData copy = Grid3DData::FromGrid(*grid);
        // A built grid does not keep the camera size, so the copy has the default. It is set to
        // the original's before the comparison.
        EXPECT_EQ(copy._camera_size, Grid3DData::DefaultCameraSize);
        copy._camera_size = original._camera_size;
        ASSERT_EQ(copy._map.size(), original._map.size());
        for (size_t i = 0; i < copy._map.size(); ++i)
        {
            Vec3& angles = copy._map[i]._localrotation;
            // Different angles can describe the same rotation, so the rotations are compared as
            // quaternions. A quaternion and its negative turn alike, hence the absolute value. The
            // angles are then copied over so that the exact comparison below covers the remaining
            // fields.
            EXPECT_NEAR(std::abs(glm::dot(FromEuler(angles), FromEuler(original._map[i]._localrotation))), 1, 1e-6);
            angles = original._map[i]._localrotation;
        }
        EXPECT_TRUE(copy == original) << id;
    }
}

TEST_F(Maps, BadFilesAreLoggedAndBuildNothing)
{
    grid->GetNode().DestroyNow();
    // Besides broken or mistyped JSON, the list has values that parse but cannot be used: a cell
    // size of 0, a negative gap, a gap beyond the range of a float, and an index at the limit of
    // int.
    for (const char* text : {"", "[]", "{}", R"({"_map": [{"_index": 3}]})", R"({"_type": 2, "_map": []})",
                             R"({"_size_cell": 0, "_map": []})", R"({"_gap": -1, "_map": []})",
                             R"({"_gap": 1e39, "_map": []})", R"({"_map": [{"_index": {"x": 2147483647}}]})"})
    {
        EXPECT_FALSE(SaveLoadFileSystem::LoadRawStr(text, nullptr)) << text;
        EXPECT_EQ(game.log.TakeErrors("加载地图配置文件失败"), 1) << text;
    }
    EXPECT_FALSE(SaveLoadFileSystem::LoadRawJSON(game.folder / "none.json", nullptr));
    EXPECT_EQ(game.log.TakeErrors("none.json"), 1);
    // A failed load must not leave a grid behind in the world.
    EXPECT_FALSE(World::FindFirst<Grid3D>());

    // Bad entries are skipped one by one and do not fail the map: one of the four is built and the
    // other three are logged. The last lies on layer 1 and is therefore read as a piece.
    grid = SaveLoadFileSystem::LoadRawStr(R"({"_map": [{"_index": {}, "_cfgID": 7}, {"_index": {}, "_cfgID": 200},
        {"_index": {"x": 1}, "_cfgID": 200, "_modelindex": 9}, {"_index": {"y": 1}, "_cfgID": 7}]})",
                                          nullptr);
    EXPECT_EQ(grid->GetNumberOfCells(), 1);
    EXPECT_EQ(game.log.TakeErrors("InstantiateTerrain Error"), 2);
    EXPECT_EQ(game.log.TakeErrors("InstantiateChess Error cfg:7"), 1);

    // A plain file stands where the save needs a folder, which makes the write fail.
    ASSERT_TRUE(Files::Write(game.folder / "file", "x"));
    SaveLoadFileSystem::SaveAsyncRawJSON(*grid, game.folder / "file/Mission.json");
    // The failure happens in the background, so the log can be checked only after the wait.
    SaveLoadFileSystem::WaitForSaves();
    EXPECT_EQ(game.log.TakeErrors("Mission.json"), 1);
    EXPECT_FALSE(game.log.Saw("map to JSON file"));
}

TEST_F(Maps, AMatchTakesItsPiecesFromThePlayersAndTheBenchFromTheStartPlaces)
{
    Own(0, 1000001, 1, {2, 1, 2});
    Own(0, 1010001, 0, {});
    Own(1, 1020001, 2, {});
    Load(1, {Egg(0, 0)});
    EXPECT_EQ(grid->GetBoardEnumerator().size(), 61U);
    // The placed piece and the neutral one. The two records without a place on the board are left
    // out.
    EXPECT_EQ(grid->GetChessEnumerator().size(), 2U);
    EXPECT_TRUE(Tile(2, 2).HasParticle(ParticleType::Score2_Team2_Occupy));

    // With bTest set, the piece 1020001 gets a start place although its record has none. Still two
    // pieces, as no neutral one is passed this time.
    Const::Get().bTest = true;
    Load(1);
    EXPECT_EQ(World::FindAll<Grid3D>().size(), 1U);
    EXPECT_EQ(grid->GetChessEnumerator().size(), 2U);
    EXPECT_EQ(grid->GetChessByUID(Team::Two, 1020001)->GetIndex(), (Int3{2, 1, 1}));
}

TEST_F(Maps, ARejoinBringsPiecesFogAndMarkersUpToDate)
{
    ChessData& mine = Own(0, 1000001, 1, {2, 1, 2});
    ChessData& theirs = Own(1, 1020001, 1, {1, 1, 0});
    Own(0, 1010001, 1, {});
    Load(1, {Egg(0, 0), Egg(0, 1)});
    Tile(2, 1).OnAddBuff(Fog, Team::One);

    // This is the tile where the other side's piece still stands. That piece leaves in the same
    // rejoin, so the moves have to be made together.
    mine.m_Index = {1, 1, 0};
    mine.m_iCurVit = 4;
    theirs.m_Index = {-2, 1, -1};
    theirs.m_BuffList = {BuffType::Buff_Frozen};
    MissionManager& missions = MissionManager::Instance();
    missions.m_MiddleChessList = {Egg(3, 0)};
    missions.m_BoardBuffList[{3, 0, 1}] = {{Fog, {Team::Two}}};
    missions.OnReconnect();

    EXPECT_EQ(grid->GetChess({1, 1, 0})->m_iCurVit, 4);
    EXPECT_EQ(grid->GetChess({1, 1, 0})->GetNode().Position(), grid->GetPositionCell({1, 1, 0}));
    EXPECT_FALSE(grid->GetChess({-2, 1, -1})->CanMove());
    // The list names one neutral piece and the board has two: the one from 0 0 is moved to 3 0 and
    // the other stays.
    EXPECT_TRUE(grid->GetChess({3, 1, 0}) && grid->GetChess({0, 1, 1}));
    EXPECT_FALSE(Tile(2, 2).HasParticle(ParticleType::Score2_Team2_Occupy));
    EXPECT_TRUE(Tile(-2, -1).HasParticle(ParticleType::Score1_Team1_Occupy));
    // Fog that the server's list no longer has is taken off, along with its effect.
    EXPECT_FALSE(Tile(2, 1).HasFrog() || Tile(2, 1).HasParticle(ParticleType::FrogMe));
    EXPECT_TRUE(Tile(3, 1).HasEnemyFrog() && Tile(3, 1).HasParticle(ParticleType::Score1_Team2));

    // The one neutral piece listed is paired with the cell of the other, which stays: nothing can move, yet the
    // pieces take their values.
    missions.m_MiddleChessList = {Egg(0, 1)};
    mine.m_iCurVit = 2;
    theirs.m_BuffList = {};
    missions.OnReconnect();
    EXPECT_EQ(game.log.TakeErrors("MoveChess Error"), 1);
    EXPECT_EQ(grid->GetChess({1, 1, 0})->m_iCurVit, 2);
    EXPECT_TRUE(grid->GetChess({-2, 1, -1})->CanMove());
    EXPECT_TRUE(grid->GetChess({3, 1, 0}) && grid->GetChess({0, 1, 1}));
}

TEST_F(Maps, ARejoinThatLoadsTheSceneLaysItsFogToo)
{
    Resources::Load<Prefab>("Scenes/Sounds")->Instantiate();
    Resources::Load<Prefab>("Scenes/Screens")->Instantiate();
    MissionManager& missions = MissionManager::Instance();
    missions.m_iMapID = 2;
    missions.m_MiddleChessList = {Egg(0, 0)};
    missions.m_BoardBuffList[{1, 0, 0}] = {{Fog, {Team::Two}}};
    missions.LoadMission(false);
    // The list of neutral pieces is emptied once the loaded scene has used it, which marks the end
    // of the load here.
    ASSERT_TRUE(StepUntil([&] { return missions.m_MiddleChessList.empty(); }));
    // The empty index names layer 0, yet the piece on layer 1 is found: GetChess goes by the
    // column.
    EXPECT_TRUE(missions.m_Grid->GetChess({}));
    EXPECT_TRUE(missions.m_Grid->GetTile({1, 0, 0})->HasEnemyFrog());
}

} // namespace
} // namespace hexleap
