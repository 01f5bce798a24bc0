// One reach search on a board twice as large and as crowded as a match's.

#include "Figure.h"
#include "Meters.h"

#include "app/Registry.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "board/MissionManager.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/Terrain.h"
#include "framework/resources/ResourceManager.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace hexleap
{
namespace
{

// A hexagon of radius r has 1 + 3r(r + 1) tiles, here 1 + 3 * 6 * 7.
constexpr int Radius = 6; // 127 tiles
constexpr int Pieces = 20;
constexpr int Kind = 105;
constexpr int BoundlessVitality = 99999;

// Needs a current world, which it steps with no time passing until the resources are ready.
void LoadTables()
{
    RegisterGameComponents();
    ExcelDataManager::Init();
    ResourceManager::Instance().Init(nullptr, nullptr);
    while (!ResourceManager::Instance().IsReady())
        World::Current().Step(0);
}

void FillBoard(Grid3D& grid)
{
    std::vector<Int3> places;
    // The square of 13 by 13 has 169 places. The limit on x + z cuts 21 from each of two corners:
    // x = 6, z = 1 sums to 7 and is left out.
    for (int x = -Radius; x <= Radius; ++x)
        for (int z = -Radius; z <= Radius; ++z)
            if (std::abs(x + z) <= Radius)
                places.push_back({x, TileLayer, z});
    // The seed is fixed, so that every run searches the same board.
    std::ranges::shuffle(places, std::mt19937(1));

    ResourceManager& resources = ResourceManager::Instance();
    for (int i = 0; i < std::ssize(places); ++i)
    {
        // The terrain goes round five kinds. The first twenty shuffled places also get a piece,
        // the teams taking turns: place 0 goes to team 1, place 1 to team 2, ten pieces each.
        resources.InstantiateCell(grid, {.m_Index = places[i], .m_iCfgID = Terrain::Earth + i % 5});
        if (i < Pieces)
            resources.InstantiateCell(grid,
                                      {.m_Index = PieceIndex(places[i]), .m_iTeamID = 1 + i % 2, .m_iCfgID = Kind});
    }
}

// Of the piece that takes longest.
double SearchMilliseconds()
{
    const Ref<Grid3D> grid = ResourceManager::Instance().InstantiateGrid3D(TypeGrid3D::Hexagonal);
    MissionManager::Instance().m_Grid = grid;
    FillBoard(*grid);
    BoardController& controller = *Node::Create("Controller")->AddComponent<BoardController>();

    double longest = 0;
    for (const auto& entry : grid->GetChessEnumerator())
    {
        // The controller keeps its lists between calls, so they are emptied for each of the 500
        // runs to start alike.
        const auto search = [&] {
            controller.m_HighLightBoards.clear();
            controller.m_JumpPath.clear();
            GameLogic::GetBoardCanMove(controller, *entry.second, BoundlessVitality);
        };
        longest = std::max(longest, PercentileMilliseconds(500, 0.5, search));
    }
    return longest;
}

const Figure Reach("reach", [](const Floor& floor) {
    // The process id keeps runs at the same time out of each other's folder. It is set before the
    // tables are loaded and removed after the search.
    const auto folder = std::filesystem::temp_directory_path() / Format("hexleap-reach-{0}", getpid());
    World world;
    Paths::SetUser(folder);
    LoadTables();
    const double milliseconds = SearchMilliseconds();
    std::filesystem::remove_all(folder);
    return Reading{milliseconds, 0.05 * floor.frameMilliseconds};
});

} // namespace
} // namespace hexleap
