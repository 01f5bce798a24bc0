// From a map record to a grid in the scene, and back.
#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "board/Grid3DData.h"
#include "engine/render/MeshCombiner.h"
#include "engine/scene/World.h"
#include "framework/Const.h"
#include "framework/resources/ResourceManager.h"
#include "online/player/DataManager.h"

namespace hexleap
{
namespace
{

// The index of a piece that is not on the board.
constexpr Int3 Unplaced{};

// To a hundredth of a degree, so that a file's angles do not drift with each load and save.
Vec3 TidyAngles(Quat rotation)
{
    constexpr float Steps = 100;
    // Rounding comes before the wrap, so that 359.996 becomes 36000 steps and then 0, not 360. The
    // floored mod also lifts negative angles: -90 is stored as 270.
    return glm::mod(glm::round(ToEuler(rotation) * Steps), 360 * Steps) / Steps;
}

// On the bench no server says where the pieces start, so the file's start places do.
void GiveStartPlace(const CellData& place)
{
    // Sequence 0 or a team that is not a player's names no piece in a player's list, so there is
    // nothing to place.
    if (place._sequence == 0 || !GameLogic::IsPlayerTeam(place._team))
        return;
    const auto player = DataManager::Instance().FindBySeat(GameLogic::Team2Seat(place._team));
    if (!player)
        return;
    for (const auto& [uid, record] : player->m_ChessList)
    {
        if (record->m_iSeqID == place._sequence)
        {
            // Writes into the player's own record, which PlacePieces reads later.
            record->m_Index = place._index;
            return;
        }
    }
}

// Neutral pieces are created in list order, because MissionManager pairs them with its list one by
// one after a rejoin.
void PlacePieces(Grid3D& grid, const std::vector<ChessData>& neutralPieces)
{
    ResourceManager& resources = ResourceManager::Instance();
    for (const ChessData& record : neutralPieces)
        resources.InstantiateCell(grid, record);
    for (const auto& [seat, player] : DataManager::Instance().m_SeatID2Player)
        for (const auto& [uid, record] : player->m_ChessList)
            if (record->m_Index != Unplaced)
                resources.InstantiateCell(grid, *record);
}

} // namespace

// Position, rotation and scale come from the node as it stands now, relative to its parent, so
// adjustments made in the scene are kept.
CellData CellData::FromCell(const Cell& cell)
{
    const Node& node = cell.GetNode();
    const ChessData info = cell.GetInfo();
    return {._index = cell.GetIndex(),
            ._localposition = node.LocalPosition(),
            ._localrotation = TidyAngles(node.LocalRotation()),
            ._localscale = node.LocalScale(),
            ._modelindex = cell.m_iModelindex,
            ._score = info.m_iScore,
            ._team = info.m_iTeamID,
            ._cfgID = cell.GetCfg(),
            ._sequence = info.m_iSeqID,
            ._random = info.m_isRandom};
}

// Returns null when no cell could be created. ToGrid3D does not look at the result, so such a cell
// is simply absent from the grid.
Ref<Cell> CellData::ToCell(Grid3D& grid) const
{
    ChessData record;
    record.m_Index = _index;
    record.m_iCfgID = _cfgID;
    record.m_iTeamID = _team;
    record.m_iScore = _score;
    record.m_iSeqID = _sequence;
    record.m_iModelIndex = _modelindex;
    // The flag is dropped for the pieces of player teams, whatever the file says.
    record.m_isRandom = _random && !GameLogic::IsPlayerTeam(_team);
    record.Init();

    const Ref<Cell> cell = ResourceManager::Instance().InstantiateCell(grid, record);
    if (!cell)
        return nullptr;
    // Applied after creation, so that the file's values replace those the new cell came with. The
    // rotation has to be set before the flat layers are placed.
    cell->GetNode().SetLocalPosition(_localposition);
    cell->GetNode().SetLocalRotation(FromEuler(_localrotation));
    // They have turned with the tile.
    if (const Ref<BoardCell> tile = cell.As<BoardCell>())
        tile->PlaceFlatLayers();
    return cell;
}

Grid3DData Grid3DData::FromGrid(Grid3D& grid)
{
    Grid3DData map;
    map._type = grid.GetTypeGrid();
    map._name = grid.GetNode().Name();
    map._size_cell = grid._size_cell;
    map._camera_size = grid._camera_size;
    map._gap = grid._gap_ratio;
    // Generic so that one body serves all three maps. The order of the calls below sets the order
    // of the cells in the file.
    const auto append = [&map](const auto& cells) {
        for (const auto& [index, cell] : cells)
            map._map.push_back(CellData::FromCell(*cell));
    };
    append(grid.GetChessEnumerator());
    append(grid.GetBoardEnumerator());
    append(grid.GetEnvEnumerator());
    return map;
}

Ref<Grid3D> Grid3DData::ToGrid3D(const std::vector<ChessData>* seatChess) const
{
    const Ref<Grid3D> grid = ResourceManager::Instance().InstantiateGrid3D(_type);
    grid->GetNode().SetName(_name);
    // Set before the first cell is created, since cells are instantiated against this grid.
    grid->_size_cell = _size_cell;
    grid->_gap_ratio = _gap;
    grid->_env_id = _envID;

    for (const CellData& cell : _map)
    {
        // With a null seatChess the first test is true for every cell. In a match a cell above the
        // tile layer is not built, but on the bench it may still supply a start place.
        if (!seatChess || cell._index.y == TileLayer)
            cell.ToCell(*grid);
        else if (Const::Get().bTest)
            GiveStartPlace(cell);
    }
    // Must follow the loop, in which GiveStartPlace fills in the indices that decide which seated
    // pieces get built.
    if (seatChess)
        PlacePieces(*grid, *seatChess);

    // Compares tile owners with the pieces on them, so both must already be on the grid.
    grid->InitScoreBoardCell();
    // Runs once all cells exist, and covers every combiner in the world, not just those of this
    // grid.
    for (const Ref<MeshCombiner>& combiner : World::FindAll<MeshCombiner>())
        combiner->Combine();
    return grid;
}

} // namespace hexleap
