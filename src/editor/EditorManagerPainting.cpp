// What changes the map: the brush under the pointer, with its preview, and the ring of decorations.
#include "editor/EditorManager.h"

#include "board/BoardCell.h"
#include "board/Grid3D.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/Input.h"
#include "engine/render/MeshCombiner.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/kinds/Team.h"
#include "framework/resources/ResourceManager.h"
#include "framework/utility/Controls.h"
#include "framework/utility/Random.h"

namespace hexleap
{
namespace
{

// How many steps the decorations reach out from the tiles.
constexpr int RingWidth = 3;
// Model 0 is the plain shore beside the tiles; the others follow it.
constexpr int OuterModels = 5;

// The grid's own answer is coarse, and names a neighbour for points well inside a tile.
Int3 NearestPlace(const Grid3D& grid, Vec3 point)
{
    // Measures from the cell's centre as the grid places it. The guess and its direct neighbours
    // are compared, so the result is right as long as the guess is at most one step off; on a tie
    // the earlier candidate stays.
    const auto distanceTo = [&](Int3 index) { return glm::distance(grid.GetPositionCell(index), point); };
    const Int3 guess = TileIndex(grid.GetIndexByPosition(point));
    Int3 nearest = guess;
    for (const Int3 direction : Const::Directions)
        nearest = std::ranges::min(nearest, guess + direction, {}, distanceTo);
    return nearest;
}

} // namespace

// Runs the brush each frame: it finds the free place under the pointer, moves the preview there,
// then paints or erases. Without a preview it goes on only in the erasing mode, which needs none.
void EditorManager::OnUpdate()
{
    const Input& input = Service<Input>();
    // Such as a drag of the slider that strays over the map.
    m_pressBeganOnUI = input.WentDown() ? Utility::IsOverUI() : m_pressBeganOnUI && input.IsHeld();
    const bool isErasing = operatMode == OperatMode::statusRemove;
    if ((!curSelect && !isErasing) || m_pressBeganOnUI || Utility::IsOverUI())
        return;
    const auto index = _FreeIndexUnderPointer();
    if (!index)
        return;

    if (curSelect)
        curSelect->GetNode().SetPosition(grid->GetPositionCell(*index));
    if (const Ref<BoardCell> tile = curSelect.As<BoardCell>())
        tile->UpdateIndexText(*index);

    // The button is tested as held, not as just pressed, so a drag paints a line of tiles. The
    // secondary button erases in the painting mode too, but painting wins if both are held. The
    // index is the first empty layer, so the cell to erase lies one below: 2 over a piece gives
    // the piece at 1, and 0 on bare ground gives -1, where no cell is found.
    if (input.IsHeld() && operatMode == OperatMode::statusPut)
        _Paint(*index);
    else if (input.IsHeld(PointerButton::Secondary) || (input.IsHeld() && isErasing))
        _Erase({index->x, index->y - 1, index->z});
}

// The lowest empty layer of the place: 0 without a tile, 1 over a bare tile, 2 over a piece.
std::optional<Int3> EditorManager::_FreeIndexUnderPointer() const
{
    // Only these three layers can be hit; a ray that meets none of them gives no place.
    const uint32_t layers = Layer::Mask(ChessLayer) | Layer::Mask(BaseLayer) | Layer::Mask(PanelLayer);
    const auto hit = Raycast(curCamera->ScreenPointToRay(Service<Input>().PointerPosition()), Unlimited, layers);
    if (!hit)
        return std::nullopt;
    Int3 index = NearestPlace(*grid, hit->point);
    // Climbs over the stacked cells until a layer is empty.
    while (grid->GetCellByIndex(index))
        ++index.y;
    return index;
}

void EditorManager::ReloadShowModel()
{
    // Kept so that the new preview appears where the old one stood and not at the origin until the
    // pointer moves.
    const Vec3 position = curSelect ? curSelect->GetNode().Position() : Vec3(0);
    // Cleared before the new one is made: with the decoration brush or none, no preview follows,
    // and OnUpdate then has nothing to paint with.
    if (const Ref<Cell> old = std::exchange(curSelect, nullptr))
        old->GetNode().Destroy();

    if (putMode == PutMode::PutBoard)
        _MakePreview(boardData, TileLayer);
    else if (putMode == PutMode::PutChess)
    {
        _MakePreview(chessData, PieceLayer);
        putPanel.neutralType->SetActive(chessData.m_iTeamID == Team::Neutral);
    }
    if (curSelect)
        curSelect->GetNode().SetPosition(position);
}

void EditorManager::_MakePreview(const ChessData& brush, int layer)
{
    // The cell may fail to be made, and curSelect then stays null.
    curSelect = ResourceManager::Instance().InstantiateCellOnly(*grid, {0, layer, 0}, brush);
    if (!curSelect)
        return;
    // Below the grid it would become scenery, and with a collider it would stand in the way of the pointer.
    Node& node = curSelect->GetNode();
    node.SetParent(&GetNode());
    node.SetName("Preview");
    for (const Ref<Collider>& collider : node.GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
}

// Accepts an index only on the layer that belongs to the brush. This also stops a held button from
// stacking: once a tile is placed, the same spot reports the layer above it and is refused, and
// likewise for pieces.
void EditorManager::_Paint(Int3 index)
{
    Log::Info("触发点击");
    if (putMode == PutMode::PutBoard && index.y != TileLayer)
        Log::Info("摆放失败1 putMode:{0} y:{1}", "PutBoard", index.y);
    else if (putMode == PutMode::PutChess && index.y != PieceLayer)
        Log::Info("摆放失败2 putMode:{0} y:{1}", "PutChess", index.y);
    else if (putMode == PutMode::PutChess)
        _PutChess(index);
    else if (putMode == PutMode::PutBoard)
    {
        boardData.m_Index = index;
        Log::Info("摆放棋盘 x:{0} y:{1} z:{2}", index.x, index.y, index.z);
        ResourceManager::Instance().InstantiateCell(*grid, boardData);
        _CombineScenery();
    }
}

// A team has each start place once: the new piece takes it from the old.
void EditorManager::_PutChess(Int3 index)
{
    const auto team = team_seq_cell.find(chessData.m_iTeamID);
    // Null for a neutral piece, since the table holds only teams 1 and 2. For an unused number,
    // operator[] makes an empty entry, hence the second test below. The pointer into the map stays
    // valid until the new piece is stored through it.
    Ref<Cell>* const startPlace = team == team_seq_cell.end() ? nullptr : &team->second[chessData.m_iSeqID];
    if (startPlace && *startPlace)
        grid->DeleteCell(**startPlace);

    chessData.m_Index = index;
    Log::Info("摆放棋子 x:{0} y:{1} z:{2}", index.x, index.y, index.z);
    const Ref<Cell> piece = ResourceManager::Instance().InstantiateCell(*grid, chessData);
    if (startPlace)
        *startPlace = piece;
}

void EditorManager::_Erase(Int3 index)
{
    const Ref<Cell> cell = grid->TryGetCellByIndex(index);
    if (!cell)
        return;
    // Taken out of the table before the cell is deleted, so that no start place keeps a deleted
    // piece.
    for (auto& [team, places] : team_seq_cell)
        std::erase_if(places, [&cell](const auto& place) { return place.second == cell; });
    grid->DeleteCell(*cell);
}

void EditorManager::RemoveEnv()
{
    grid->RemoveEnv();
    EnvList.clear();
    ResList.clear();
}

// The order decides the models. The first pass claims the places next to the tiles with model 0;
// the second reaches RingWidth steps and fills only what is still free with random models. The old
// ring must go first, since places left in ResList would not be noted again.
void EditorManager::_GenerateRing()
{
    RemoveEnv();
    GenerateEnv(1, false);
    GenerateEnv(RingWidth, true);
    // The cells are made only after both passes, so the grid does not change while its tiles are
    // being enumerated.
    for (const auto& [index, model] : ResList)
    {
        EnvData.m_Index = index;
        EnvData.m_iModelIndex = model;
        EnvList.push_back(ResourceManager::Instance().InstantiateCell(*grid, EnvData));
    }
    _CombineScenery();
}

void EditorManager::GenerateEnv(int width, bool randModel)
{
    for (const auto& [index, tile] : grid->GetBoardEnumerator())
        GenerateGridAround(index, width, randModel);
}

// Goes one step in each direction and repeats from there with one step less, so width 3 ends three
// steps away. It walks on through tiles and noted places, and so meets the same place by several
// paths; the ResList test keeps the first model.
void EditorManager::GenerateGridAround(Int3 indexOrgin, int width, bool randModel)
{
    for (const Int3 direction : Const::Directions)
    {
        const Int3 place = indexOrgin + direction;
        // The added 1 keeps the random choice off model 0, which belongs to the first pass.
        if (!grid->GetTile(place) && !ResList.contains(place))
            ResList.emplace(place, randModel ? 1 + static_cast<int>(Utility::RandomIndex(OuterModels)) : 0);
        if (width > 1)
            GenerateGridAround(place, width - 1, randModel);
    }
}

void EditorManager::_CombineScenery() const
{
    grid->GetComponent<MeshCombiner>()->Combine();
}

} // namespace hexleap
