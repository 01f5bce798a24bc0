/*
 * Keeps the registers that map a cell index to the tile, decoration or piece there, and converts
 * between indices and positions with the matrix of the first three axes. Init sets those axes,
 * empties the registers and then passes the cells below the grid to AddCell, which also takes in
 * later ones. AddCell sorts a cell by type, layer and cost into one of three maps, and the
 * players' pieces go into the team maps too. DeleteCell takes a cell out of all of them before its
 * node is destroyed.
 */
#include "board/Grid3D.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "engine/core/Console.h"
#include "engine/scene/Fields.h"
#include "framework/kinds/Team.h"
#include "online/player/ChessData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hexleap
{
namespace
{

// To the nearest whole number, halves to the even one.
int RoundToInt(float value)
{
    // Converting a float outside the range of int is undefined, so the value is first held within
    // a million either way; infinity ends there too. NaN would pass through the clamp and is
    // caught before it. 2.5 becomes 2, and 3.5 becomes 4.
    constexpr float Limit = 1e6f;
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -Limit, Limit)));
}

Int3 RoundToInt(Vec3 point)
{
    return {RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z)};
}

Vec3 ToVec3(Int3 index)
{
    return {index.x, index.y, index.z};
}

template <class Map, class Key>
typename Map::mapped_type ValueOrEmpty(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

// A preview or an ignored twin shares its key with the registered cell, whose entry must stay.
template <class Map, class Key>
void EraseIfSame(Map& map, const Key& key, const Cell& cell)
{
    if (ValueOrEmpty(map, key).Get() == &cell)
        map.erase(key);
}

} // namespace

void Grid3D::Describe(Fields& field)
{
    field("_size_cell", _size_cell);
    field("_gap_ratio", _gap_ratio);
    field("_default_rotation", _default_rotation);
    field("_camera_size", _camera_size);
    field("_env_id", _env_id);
}

void Grid3D::CheckIsInitialised()
{
    if (m_Axes_.empty())
        Initialize();
}

void Grid3D::Init(std::vector<Vec3> axesConnexity, bool mirrored)
{
    // Checked before any change, so a refused call leaves the registers as they were.
    if (axesConnexity.size() < 3)
        throw std::invalid_argument("Not enough axes, must be at least of size 3.");
    m_DynamicParent = _FindOrMakeChild("Dynamic");
    m_StaticParent = _FindOrMakeChild("Static");

    m_BoardMap_.clear();
    m_ChessMap_.clear();
    m_EnvMap_.clear();
    // With the pieces gone this leaves an empty entry for each of the two teams, which _FileByTeam
    // needs to file anything.
    RefreshTeams();

    m_Axes_ = axesConnexity;
    // Three axes become six. The loop reads the parameter, since adding to m_Axes_ while walking
    // it would invalidate the iterators.
    if (mirrored)
        for (const Vec3 axis : axesConnexity)
            m_Axes_.push_back(-axis);
    m_Connex_Axes_.clear();
    for (const Vec3 axis : m_Axes_)
        m_Connex_Axes_.push_back(_UndoAxes(axis));

    // Comes last, because AddCell calls CheckIsInitialised, which would start Initialize over
    // again if m_Axes_ were still empty.
    AddChildrenCells();
}

Ref<Node> Grid3D::_FindOrMakeChild(const char* name) const
{
    Ref<Node> child = TryFind(name);
    if (!child)
    {
        child = Node::Create(name, &GetNode());
        child->SetPosition(Vec3(0));
    }
    return child;
}

Vec3 Grid3D::GetLocalPositionCell(Int3 index) const
{
    // The matrix has the axes as columns, so index (2, 0, 1) comes to twice the first axis plus
    // the third, times cell size and gap ratio.
    return _size_cell * _gap_ratio * (GetMatrixGridToLocalPosition() * ToVec3(index));
}

Int3 Grid3D::GetIndexByPosition(Vec3 position) const
{
    return _UndoAxes((position - Origin()) / (_size_cell * _gap_ratio));
}

Int3 Grid3D::_UndoAxes(Vec3 gridUnits) const
{
    // The outer rounding removes float error left by the inverse: 0.9999 becomes 1, where a plain
    // cast would give 0.
    return RoundToInt(glm::inverse(GetMatrixGridToLocalPosition()) * ToVec3(RoundToInt(gridUnits)));
}

Ref<BoardCell> Grid3D::GetTile(Int3 index) const
{
    return ValueOrEmpty(m_BoardMap_, TileIndex(index));
}

Ref<ChessCell> Grid3D::GetChess(Int3 index) const
{
    return ValueOrEmpty(m_ChessMap_, PieceIndex(index));
}

Ref<Cell> Grid3D::GetCellByIndex(Int3 index) const
{
    if (index.y == PieceLayer)
        return GetChess(index);
    if (index.y == TileLayer)
        return GetTile(index);
    return nullptr;
}

Ref<Cell> Grid3D::TryGetCellByIndex(Int3 index) const
{
    return GetCellByIndex(index);
}

Ref<Cell> Grid3D::TryGetCellByPosition(Vec3 position) const
{
    return GetCellByIndex(GetIndexByPosition(position));
}

bool Grid3D::HaveCell(Int3 index) const
{
    return static_cast<bool>(GetCellByIndex(index));
}

Ref<ChessCell> Grid3D::GetChessByUID(int team, int uid) const
{
    const auto pieces = m_TeamAndUid2Chess_.find(team);
    return pieces == m_TeamAndUid2Chess_.end() ? nullptr : ValueOrEmpty(pieces->second, uid);
}

int Grid3D::GetNumberOfCells() const
{
    return static_cast<int>(m_BoardMap_.size() + m_ChessMap_.size() + m_EnvMap_.size());
}

std::vector<Int3> Grid3D::GetNeighboursIndex(Int3 index) const
{
    std::vector<Int3> neighbours = m_Connex_Axes_;
    for (Int3& offset : neighbours)
        offset = index + offset;
    return neighbours;
}

std::vector<Ref<Cell>> Grid3D::GetNeighboursCell(Int3 index) const
{
    std::vector<Ref<Cell>> cells;
    for (const Int3 neighbour : GetNeighboursIndex(index))
        if (const Ref<Cell> cell = GetCellByIndex(neighbour))
            cells.push_back(cell);
    return cells;
}

std::vector<Ref<Cell>> Grid3D::GetNeighboursCell(const Cell& cell) const
{
    return GetNeighboursCell(cell.GetIndex());
}

bool Grid3D::AddCell(Cell& cell, const ChessData& chessData)
{
    CheckIsInitialised();
    if (!IsWithinBoardLimit(chessData.m_Index))
        return false;
    if (auto* tile = dynamic_cast<BoardCell*>(&cell); tile && chessData.m_Index.y == TileLayer)
        return _AddTile(*tile, chessData);
    if (auto* chess = dynamic_cast<ChessCell*>(&cell); chess && chessData.m_Index.y == PieceLayer)
        return _AddChess(*chess, chessData);
    return false;
}

bool Grid3D::_AddTile(BoardCell& tile, const ChessData& record)
{
    // A tile of cost 0 is a decoration and goes to a map that GetTile does not search. Only the
    // chosen map is checked, so a decoration and a tile can share an index.
    CellMap<BoardCell>& map = tile.GetCost() != 0 ? m_BoardMap_ : m_EnvMap_;
    if (map.contains(record.m_Index))
        return false;
    tile.Initialize(record.m_Index, this, record);
    map.emplace(record.m_Index, &tile);
    return true;
}

bool Grid3D::_AddChess(ChessCell& chess, const ChessData& record)
{
    if (m_ChessMap_.contains(record.m_Index))
        return false;
    chess.Initialize(record.m_Index, this, record);
    m_ChessMap_.emplace(record.m_Index, &chess);
    _FileByTeam(chess);
    return true;
}

void Grid3D::_FileByTeam(ChessCell& chess)
{
    // A piece of any other team stays out of these maps; going on would create an entry for that
    // team through operator[].
    if (!m_TeamAndUid2Chess_.contains(chess.m_iTeam))
        return;
    m_TeamAndUid2Chess_[chess.m_iTeam][chess.m_iUnionID] = &chess;
    m_TeamAndSequence2Chess_[chess.m_iTeam][chess.m_iSequence] = &chess;
}

void Grid3D::RefreshTeams()
{
    m_TeamAndUid2Chess_ = m_TeamAndSequence2Chess_ = {{Team::One, {}}, {Team::Two, {}}};
    for (const auto& [index, chess] : m_ChessMap_)
        _FileByTeam(*chess);
}

void Grid3D::DeleteCell(Cell& cell)
{
    EraseIfSame(m_BoardMap_, cell.GetIndex(), cell);
    EraseIfSame(m_EnvMap_, cell.GetIndex(), cell);
    EraseIfSame(m_ChessMap_, cell.GetIndex(), cell);
    // The keys are the piece's present team and ids, so after those change RefreshTeams must run
    // before a delete, or the old entries stay.
    if (const auto* chess = dynamic_cast<ChessCell*>(&cell); chess && m_TeamAndUid2Chess_.contains(chess->m_iTeam))
    {
        EraseIfSame(m_TeamAndUid2Chess_[chess->m_iTeam], chess->m_iUnionID, cell);
        EraseIfSame(m_TeamAndSequence2Chess_[chess->m_iTeam], chess->m_iSequence, cell);
    }
    cell.GetNode().Destroy();
}

void Grid3D::AddChildrenCells()
{
    const auto addAll = [this](const auto& cells) {
        for (const auto& cell : cells)
        {
            // Caught for each cell, so that one that throws is logged and destroyed while the
            // others are still added.
            try
            {
                // One that was deleted in this frame is still in the tree.
                if (!cell->GetNode().IsDoomed())
                    AddCell(*cell, cell->GetInfo());
            }
            catch (const std::exception& error)
            {
                Console::Error(error.what());
                if (cell)
                    cell->GetNode().DestroyNow();
            }
        }
    };
    addAll(GetNode().GetComponentsInChildren<BoardCell>());
    addAll(GetNode().GetComponentsInChildren<ChessCell>());
}

void Grid3D::RemoveEnv()
{
    // The map is emptied before the nodes are destroyed, so code that runs on their destruction
    // finds no entry for them.
    for (const auto& [index, decoration] : std::exchange(m_EnvMap_, {}))
        decoration->GetNode().Destroy();
}

} // namespace hexleap
