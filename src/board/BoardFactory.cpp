// ResourceManager's operations that build a board.
#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3DData.h"
#include "board/MissionManager.h"
#include "board/TypeGrid3DMethods.h"
#include "engine/render/MeshCombiner.h"
#include "engine/scene/World.h"
#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/SceneKit.h"

#include <optional>
#include <stdexcept>

namespace hexleap
{
namespace
{

// Stands in for a place on the board in cells that are only previews.
constexpr Int3 PreviewIndex{-1, -1, -1};

// What the tables say that a cell looks like.
struct Look
{
    std::string path;
    float scale = 1;
};

// The layer is the y of the cell's index and decides which table is read. An id missing from its
// table is logged; a layer that is neither pieces nor tiles gives nothing, without a log.
std::optional<Look> FindLook(int layer, const ChessData& record)
{
    if (layer == PieceLayer)
    {
        if (const auto* kind = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(record.m_iCfgID))
            return Look{kind->PrefabPath, kind->Scale};
        Log::Error("InstantiateChess Error cfg:{0}", record.m_iCfgID);
    }
    else if (layer == TileLayer)
    {
        const auto* terrain = ExcelDataManager::ExcelM_TerrainCostCFGs().GetById(record.m_iCfgID);
        // The model index comes from the map's record, so it is checked against the terrain's
        // list: with three prefabs, 0 to 2 pass.
        if (terrain && record.m_iModelIndex >= 0 && record.m_iModelIndex < std::ssize(terrain->PrefabPath))
            return Look{terrain->PrefabPath[record.m_iModelIndex], terrain->Scale};
        Log::Error("InstantiateTerrain Error cfg:{0}", record.m_iCfgID);
    }
    return std::nullopt;
}

// A prefab may carry the component already, with values set in it. A second one is added only when
// there is none.
template <class T>
Ref<Cell> GetOrAdd(Node& node)
{
    const Ref<T> existing = node.GetComponent<T>();
    return existing ? existing : node.AddComponent<T>();
}

Ref<Cell> Spawn(const Look& look, int layer, Ref<Node> parent)
{
    const auto prefab = ResourceManager::Instance().LoadResourcesSync<Prefab>(look.path);
    const Ref<Node> node = prefab ? prefab->Instantiate(parent) : nullptr;
    if (!node)
    {
        Log::Error("Path error:{0}", look.path);
        return nullptr;
    }
    // FindLook lets only two layers through, so whatever is not a piece is a tile or a decoration.
    return layer == PieceLayer ? GetOrAdd<ChessCell>(*node) : GetOrAdd<BoardCell>(*node);
}

} // namespace

Ref<Grid3D> ResourceManager::InstantiateGrid3D(TypeGrid3D typegrid)
{
    if (typegrid != TypeGrid3D::Hexagonal && typegrid != TypeGrid3D::Cube)
        throw std::invalid_argument(Format("No type implemented {0} inherit Grid3D", typegrid));
    for (const Ref<Grid3D>& grid : World::FindAll<Grid3D>())
    {
        // A grid of the same type is initialised again and reused in place of a second one. One
        // that is already due to be destroyed is passed over, though the search still finds it.
        if (grid->GetTypeGrid() == typegrid && !grid->GetNode().IsDoomed())
        {
            grid->Initialize();
            return grid;
        }
    }
    const Ref<Node> node = Node::Create("Grid");
    node->AddComponent<MeshCombiner>();
    node->AddComponent(TypeGrid3DMethods::GetTypeGrid(typegrid));
    // The component was added by its concrete type and is fetched here through the base class.
    return node->GetComponent<Grid3D>();
}

Ref<Cell> ResourceManager::InstantiateCell(Grid3D& grid, const ChessData& chessData)
{
    const Int3 index = chessData.m_Index;
    const auto look = FindLook(index.y, chessData);
    // Pieces hang under a parent of their own, apart from the scenery, which stays where it is.
    const Ref<Node> parent = index.y == PieceLayer ? grid.m_DynamicParent : grid.m_StaticParent;
    const Ref<Cell> cell = look ? Spawn(*look, index.y, parent) : nullptr;
    if (!cell)
        return nullptr;

    // The grid tells a tile from a decoration by its cost, so that has to be known first.
    cell->Initialize(index, &grid, chessData);
    // The grid may refuse the cell. Its node already hangs in the scene by then, so it is
    // destroyed at once and the caller gets null.
    if (!grid.AddCell(*cell, chessData))
    {
        Log::Warning("The cell {0} is taken or off the board", cell->GetNode().Name());
        cell->GetNode().DestroyNow();
        return nullptr;
    }
    // Uses the grid, index and terrain that Initialize has stored, so it cannot come earlier.
    cell->ResetTransform();
    return cell;
}

// Makes a cell that is seen at an index but never entered in the grid, so it takes no place and
// does not clash with a cell that stands there.
Ref<Cell> ResourceManager::InstantiateCellOnly(Grid3D& grid, Int3 index, const ChessData& chessData)
{
    const auto look = FindLook(index.y, chessData);
    const Ref<Cell> cell = look ? Spawn(*look, index.y, &grid.GetNode()) : nullptr;
    if (!cell)
        return nullptr;
    // Without a grid the cell cannot place itself, so position, rotation and scale are set by hand
    // below.
    cell->Initialize(PreviewIndex, nullptr, chessData);
    Node& node = cell->GetNode();
    node.SetLocalPosition(grid.GetLocalPositionCell(index));
    node.SetRotation(grid.GetDefaultRotation());
    node.SetLocalScale(Vec3(look->scale));
    return cell;
}

void ResourceManager::LoadMap(const std::string& path, std::vector<ChessData> seatChess, Callback<> callback)
{
    Log::Info("资源加载:{0}", path);
    // The file may arrive after this function has returned, so the path, the pieces and the
    // callback are held by value. The scene is noted now, to be compared on arrival.
    const auto build = [path, neutral = std::move(seatChess), done = std::move(callback),
                        scene = SceneKit::m_ActiveScene()](AssetPtr<TextAsset> file) {
        // A map asked for by a scene that has since been left is dropped, and the callback is not
        // called.
        if (scene != SceneKit::m_ActiveScene())
            return;
        // Parsed before the present grid is touched, so a missing or unreadable file leaves the
        // old map standing. The callback is not called then either.
        const auto map = file ? Grid3DData::Parse(file->text, path) : std::nullopt;
        if (!map)
            return;
        // An earlier load may have arrived since this one was asked for.
        Ref<Grid3D>& grid = MissionManager::Instance().m_Grid;
        if (grid)
            grid->GetNode().DestroyNow();
        // Stored before the callback runs, so that the callback finds the new grid through
        // MissionManager.
        grid = map->ToGrid3D(&neutral);
        if (done)
            done();
    };
    LoadAsync<TextAsset>(path, *this, build);
}

} // namespace hexleap
