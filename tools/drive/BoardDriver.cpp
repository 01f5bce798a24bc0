/*
 * Turns cells into screen points for the driver's pointer, and reads the board back as plain data.
 * Tap and Drag find the cell's place in the world, project it through the main camera and press
 * there. For the point to press, several spots are tried until a ray from the camera hits the
 * cell. Look reads the match and the grid directly, and runs no frame.
 */
#include "drive/BoardDriver.h"

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "match/GameManager.h"

namespace hexleap::BoardDriver
{
namespace
{

constexpr Vec3 TileTop{0, 0.45f, 0};
// Where to try on a cell, from its middle outwards.
constexpr Vec3 Spots[] = {{0, 0, 0}, {0.4f, 0, 0}, {-0.4f, 0, 0}, {0, 0, 0.45f}, {0, 0, -0.45f}};

Ref<Grid3D> BoardWith(Int3 index)
{
    const Ref<Grid3D> grid = World::FindFirst<Grid3D>();
    if (!grid || !Camera::Main())
        throw DriveError("there is no board");
    if (!IsWithinBoardLimit(index))
        throw DriveError("that cell lies too far out");
    return grid;
}

// Where there is no tile yet, the editor's drawing board lies at the same height.
Vec3 Ground(const Grid3D& grid, Int3 index)
{
    return grid.GetPositionCell(index) + TileTop;
}

bool Reaches(Vec2 point, const Cell& cell)
{
    // The ray must hit something that belongs to the cell, and no part of the UI may catch the
    // pointer there, or the press would go elsewhere.
    const auto hit = Raycast(Camera::Main()->ScreenPointToRay(point));
    return hit && hit->collider->GetNode().IsWithin(cell.GetNode()) && !UI::CatchesPointerAt(point);
}

// A part of the cell that nothing covers, or else its middle.
Vec2 PointToPress(Int3 index)
{
    const Ref<Grid3D> grid = BoardWith(index);
    const Ref<Cell> chess = grid->GetChess(index);
    const Ref<Cell> cell = chess ? chess : grid->GetCellByIndex(index);
    // A piece is aimed at by its own position, a bare cell by the top of its tile, 0.45 above the
    // grid's position.
    const Vec3 middle = chess ? chess->GetNode().Position() : Ground(*grid, index);
    // Where the grid has neither piece nor tile, the cell is null, no spot passes, and the middle
    // is pressed.
    for (const Vec3 spot : Spots)
        if (const Vec2 point = Camera::Main()->WorldToScreenPoint(middle + spot); cell && Reaches(point, *cell))
            return point;
    return Camera::Main()->WorldToScreenPoint(middle);
}

int ShownCost(const BoardCell& tile)
{
    // A missing or hidden label gives NoCost. A label that is shown must begin with a number, or
    // std::stoi throws.
    const Ref<Text> label = tile.TryFind<Text>("Canvas/Text_Cost");
    return label && label->GetNode().IsActive() ? std::stoi(label->GetText()) : BoardCell::NoCost;
}

} // namespace

void Tap(Driver& driver, int x, int z)
{
    driver.PressAt(PointToPress({x, TileLayer, z}));
}

void Drag(Driver& driver, int fromX, int fromZ, int toX, int toZ)
{
    const Int3 to{toX, TileLayer, toZ};
    // The end of a drag is the tile even if a piece stands on it. BoardWith refuses a cell beyond
    // the limit here, before the pointer has moved.
    const Vec3 target = Ground(*BoardWith(to), to);
    driver.DragBetween(PointToPress({fromX, TileLayer, fromZ}), Camera::Main()->WorldToScreenPoint(target));
}

BoardState Look()
{
    const GameManager& game = GameManager::Instance();
    // An animation or an awaited reply makes the board busy. Further down, a piece still in flight
    // does so too.
    BoardState state{game.m_GameStatus, game.m_iCurRoundIndex, game.m_isAnimation > 0 || game.m_isWaitReply};
    const Ref<Grid3D> grid = World::FindFirst<Grid3D>();
    if (!grid)
        return state;
    for (const auto& [index, chess] : grid->GetChessEnumerator())
    {
        state.pieces.push_back({index.x, index.z, chess->m_iTeam, chess->m_iUnionID, chess->m_iCurVit});
        state.busy = state.busy || chess->m_flight.IsActive();
    }
    for (const auto& [index, tile] : grid->GetBoardEnumerator())
        if (tile->HasParticle(ParticleType::Moveable))
            state.marks.push_back({index.x, index.z, ShownCost(*tile)});
    return state;
}

} // namespace hexleap::BoardDriver
