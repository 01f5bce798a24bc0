/*
 * Sets up a match on an empty board and gives tests short calls to fill and inspect it. The
 * constructor seats two players, puts the controller on a camera rig and shares one grid between
 * the fixture and MissionManager. Tiles and pieces are then created from ChessData records by the
 * ResourceManager, on the tile layer or the piece layer.
 */
#include "board/TestBoard.h"

#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceManager.h"
#include "match/GameManager.h"

namespace hexleap
{

TestBoard::TestBoard()
{
    DataManager& data = DataManager::Instance();
    // Both seats must be filled before Seat is called below, because it dereferences the player it
    // finds.
    data.m_SeatID2Player[0] = data.m_PlayerInfo;
    data.m_SeatID2Player[1] = data.m_OpponentInfo = std::make_shared<PlayerData>();
    Seat(0).m_iTeamID = Team::One;
    Seat(1).m_iTeamID = Team::Two;

    const Ref<Node> rig = Resources::Load<Prefab>("Prefabs/Board/CameraRig")->Instantiate();
    GameManager::Instance().m_CurCamera = rig->GetComponentInChildren<Camera>();
    controller = rig->AddComponent<BoardController>();
    controller->m_LineRender = rig->AddComponent<Line>();
    // The fixture keeps its own reference, so a test may clear the manager's grid and still use
    // this one.
    MissionManager::Instance().m_Grid = grid = ResourceManager::Instance().InstantiateGrid3D(TypeGrid3D::Hexagonal);
}

BoardCell& TestBoard::AddTile(int x, int z, int terrain, int team, int score)
{
    const ChessData record{.m_Index = {x, TileLayer, z}, .m_iTeamID = team, .m_iScore = score, .m_iCfgID = terrain};
    return *ResourceManager::Instance().InstantiateCell(*grid, record).As<BoardCell>();
}

void TestBoard::AddRow(int fromX, int toX)
{
    for (int x = fromX; x <= toX; ++x)
        AddTile(x, 0);
}

ChessCell& TestBoard::AddPiece(int x, int z, int team, int kind)
{
    ChessData record{.m_Index = {x, PieceLayer, z}, .m_iTeamID = team, .m_iCfgID = kind};
    record.m_iUnionID = record.m_iSeqID = ++m_pieces;
    // Pieces start at full vitality, and tests choose prices around this 10.
    record.m_iCurVit = record.m_iMaxVit = 10;
    return *ResourceManager::Instance().InstantiateCell(*grid, record).As<ChessCell>();
}

std::map<Int3, int> TestBoard::Marks() const
{
    // Copied into an ordered map so that tests can compare the marks in a fixed order.
    std::map<Int3, int> marks;
    for (const auto& [index, highlight] : controller->m_HighLightBoards)
        marks[index] = highlight.cost;
    return marks;
}

std::string TestBoard::Shown(const Component& cell, std::string_view path)
{
    // The path must lead to a Text, since the result is used without a check.
    const Ref<Text> text = cell.Find<Text>(path);
    return text->GetNode().IsActive() ? text->GetText() : "";
}

} // namespace hexleap
