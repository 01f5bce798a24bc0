#pragma once

#include "board/CellIndex.h"
#include "board/TypeGrid3D.h"
#include "engine/scene/Component.h"

#include <tsl/ordered_map.h>

#include <map>
#include <utility>
#include <vector>

namespace hexleap
{

class BoardCell;
class Cell;
class ChessCell;
struct ChessData;

// The board: it owns the tiles, decorations and pieces of a map, and turns cell indices into positions and back.
// It decides no rule, and only records where the server says each piece stands.
class Grid3D : public Component
{
public:
    // In the order of registration; a piece keeps its place when it moves.
    template <class T>
    using CellMap = tsl::ordered_map<Int3, Ref<T>>;
    // Pieces, each with the index that it is to take.
    using MoveList = std::vector<std::pair<Ref<ChessCell>, Int3>>;

    // Sets up the axes and fresh maps, and registers the cells that are already below the grid.
    virtual void Initialize() = 0;
    virtual TypeGrid3D GetTypeGrid() const = 0;
    void CheckIsInitialised();

    // Geometry. The grid's own rotation and scale play no part in it.

    Vec3 Origin() const { return GetNode().Position(); }
    glm::mat3 GetMatrixGridToLocalPosition() const { return {GetAxe(0), GetAxe(1), GetAxe(2)}; }
    Vec3 GetLocalPositionCell(Int3 index) const;
    Vec3 GetPositionCell(Int3 index) const { return Origin() + GetLocalPositionCell(index); }
    // Snaps to whole grid units before it undoes the axes, so a point between cells may miss the nearest one.
    Int3 GetIndexByPosition(Vec3 position) const;
    Vec3 TransformPositionToGridPosition(Vec3 position) const { return GetPositionCell(GetIndexByPosition(position)); }
    const std::vector<Vec3>& GetAxes() const { return m_Axes_; }
    const std::vector<Int3>& GetConnexAxes() const { return m_Connex_Axes_; }
    // Throws std::out_of_range.
    Vec3 GetAxe(int indexAxe) const { return m_Axes_.at(static_cast<size_t>(indexAxe)); }
    Quat GetDefaultRotation() const { return FromEuler(_default_rotation); }

    // Lookups. None of them gives a decoration.

    // The tile or the piece at an index's x and z, whatever its layer.
    Ref<BoardCell> GetTile(Int3 index) const;
    Ref<ChessCell> GetChess(Int3 index) const;
    Ref<Cell> GetCellByIndex(Int3 index) const;
    Ref<Cell> TryGetCellByIndex(Int3 index) const;
    Ref<Cell> TryGetCellByPosition(Vec3 position) const;
    bool HaveCell(Int3 index) const;
    // Of the players' teams only.
    Ref<ChessCell> GetChessByUID(int team, int uid) const;

    const CellMap<ChessCell>& GetChessEnumerator() const { return m_ChessMap_; }
    const CellMap<BoardCell>& GetBoardEnumerator() const { return m_BoardMap_; }
    const CellMap<BoardCell>& GetEnvEnumerator() const { return m_EnvMap_; }
    int GetNumberOfCells() const;

    int GetMaximumValency() const { return static_cast<int>(m_Connex_Axes_.size()); }
    std::vector<Int3> GetNeighboursIndex(Int3 index) const;
    std::vector<Ref<Cell>> GetNeighboursCell(Int3 index) const;
    std::vector<Ref<Cell>> GetNeighboursCell(const Cell& cell) const;

    // Registration.

    // Initialises the cell and files it under the record's index. False when that place is taken or is no place.
    bool AddCell(Cell& cell, const ChessData& chessData);
    // Forgets the cell and destroys its object.
    void DeleteCell(Cell& cell);
    void AddChildrenCells();
    void RemoveEnv();
    // Files the pieces anew by team, after their ids have changed.
    void RefreshTeams();

    // Moves. They change the model only, unless they say otherwise; a move that is refused changes nothing.

    bool MoveChess(Int3 startChessIndex, Int3 endChessIndex);
    // All at once, so pieces may move into each other's cells. A refusal is logged.
    bool MoveChess(const MoveList& moveList);
    bool MoveSwitchChess(ChessCell& chess1, ChessCell& chess2);
    // Puts the piece on that cell, in exchange for any that stands there, and poses both.
    void SwapChess(ChessCell& tar, Int3 index);

    // The match.

    // Whether a piece of the team stands on one of the team's own scoring tiles.
    bool HasCellInScore(int teamID) const;
    void OnTeamRoundEnd(int teamID);
    void ResetCanvas();
    // Marks exactly those tiles as occupied on which a piece of the other side stands.
    void InitScoreBoardCell();
    // Logs where the team's pieces differ from the server's list, which is left holding the cells that we lack.
    void CheckCells(int teamID, std::vector<Int3>& serverCellList) const;

    float _size_cell = 1;
    float _gap_ratio = 1;
    Vec3 _default_rotation{0};
    float _camera_size = 4.21f;
    int _env_id = 1;

    Ref<Node> m_DynamicParent; // of the pieces
    Ref<Node> m_StaticParent;  // of the tiles and decorations

protected:
    void Describe(Fields& field) override;
    void OnWake() override { Initialize(); }

    // The first three axes are what a step in x, y and z comes to. Throws std::invalid_argument for fewer.
    void Init(std::vector<Vec3> axesConnexity, bool mirrored);

private:
    using TeamMap = std::map<int, tsl::ordered_map<int, Ref<ChessCell>>>;

    Ref<Node> _FindOrMakeChild(const char* name) const;
    Int3 _UndoAxes(Vec3 gridUnits) const;
    bool _AddTile(BoardCell& tile, const ChessData& record);
    bool _AddChess(ChessCell& chess, const ChessData& record);
    void _FileByTeam(ChessCell& chess);
    bool _CanMove(const MoveList& moveList) const;
    void _Move(const MoveList& moveList);

    std::vector<Vec3> m_Axes_;
    std::vector<Int3> m_Connex_Axes_;
    CellMap<BoardCell> m_BoardMap_;
    CellMap<ChessCell> m_ChessMap_;
    CellMap<BoardCell> m_EnvMap_;
    TeamMap m_TeamAndUid2Chess_;
    TeamMap m_TeamAndSequence2Chess_;
};

} // namespace hexleap
