/*
 * Sets the level editor up and carries maps between it and the mission files. OnStart finds the
 * controls and starts the resource loading; the brushes, handlers and grid wait for
 * _OnResourcesReady. Loading a mission replaces the grid and rebuilds what the editor keeps about
 * it: the ring lists, the start places and the preview. Saving hands the grid to a background
 * write, and a routine shows the outcome once it is known.
 */
#include "editor/EditorManager.h"

#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "board/SaveLoadFileSystem.h"
#include "editor/MissionRows.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layer.h"
#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/LayerName.h"
#include "framework/kinds/Terrain.h"
#include "framework/resources/MissionFolder.h"
#include "framework/resources/ResourceManager.h"
#include "framework/utility/Text.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"

namespace hexleap
{
namespace
{

// The dragon that stands for any piece of a map.
constexpr int PlaceholderKind = 100;

// Asks with a zero timeout once a frame, so the game never waits for the disk, and get() runs only
// when the result is there. Both parameters are taken by value because the routine outlives the
// call that started it.
Routine ReportSave(std::shared_future<bool> written, std::string name)
{
    while (written.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame;
    UIPanelManager::Instance().ShowNotice(Format(written.get() ? "已保存 {0}" : "无法保存 {0}", name));
}

} // namespace

void EditorManager::Describe(Fields& field)
{
    field("canvas", canvas);
    field("editCamera", editCamera);
    field("gameCamera", gameCamera);
}

void EditorManager::OnStart()
{
    ExcelDataManager::Init();
    editCamera->SetEnabled(true);
    gameCamera->SetEnabled(false);
    curCamera = GameManager::Instance().m_CurCamera = editCamera;
    // Both cameras look from team 1's side, so that side has the local player's colour.
    LocalPlayer().m_iTeamID = Team::One;

    ChessLayer = Layer::Named(LayerName::Chess);
    BaseLayer = Layer::Named(LayerName::Board);
    PanelLayer = Layer::Named(LayerName::Panel);
    team_seq_cell = {{Team::One, {}}, {Team::Two, {}}};
    _FindControls();

    ResourceManager::Instance().Init(
        [editor = Ref<EditorManager>(this)] {
            // Loading may end after the editor is gone, so the Ref is tested before use.
            if (editor)
                editor->_OnResourcesReady();
        },
        {});
}

void EditorManager::_OnResourcesReady()
{
    _MakeBrushes();
    AddClickEvent();
    LoadMissionList();
    LoadPrefabs();
    InitGrid();
    // Shown last, when the brushes, the handlers and the grid they work on exist.
    canvas->SetActive(true);
}

void EditorManager::_MakeBrushes()
{
    chessData.m_iCfgID = PlaceholderKind;
    chessData.m_iTeamID = Team::Neutral;
    chessData.m_iSeqID = 1;
    chessData.Init();
    boardData.m_iCfgID = Terrain::Earth;
    EnvData.m_iCfgID = Terrain::Decoration;
}

void EditorManager::InitGrid()
{
    grid = ResourceManager::Instance().InstantiateGrid3D(TypeGrid3D::Hexagonal);
    grid->GetNode().SetName("HexagonalGrid");
    grid->_size_cell = 1;
    grid->_gap_ratio = 1;
    grid->_camera_size = Grid3DData::DefaultCameraSize;
}

void EditorManager::LoadPrefabs()
{
    for (const auto& [id, terrain] : ExcelDataManager::ExcelM_TerrainCostCFGs().GetAll())
        TerrainsPrefabPathList[id] = terrain.PrefabPath;
}

void EditorManager::LoadMissionList()
{
    MissionList =
        FillMissionRows(*this, *MissionListPanel, [this](const MissionFile& file) { LoadMission(file.path); });
}

void EditorManager::LoadMission(const std::filesystem::path& path)
{
    // Read before anything is torn down, so a file that fails leaves the grid and its tables as
    // they were.
    const auto map = SaveLoadFileSystem::ReadRawJSON(path);
    if (!map)
    {
        UIPanelManager::Instance().ShowNotice("无法读取这个关卡");
        return;
    }

    // At once, or the new map would be built into the old grid.
    if (grid)
        grid->GetNode().DestroyNow();
    // Both lists describe the ring of the grid just destroyed.
    EnvList.clear();
    ResList.clear();
    grid = map->ToGrid3D(nullptr);

    // The slider moves the cameras as far as its range allows; the grid keeps the file's own number.
    cameraSlider->SetValue(map->_camera_size);
    // Has to follow SetValue, whose handler _SetCameraSize writes the slider's limited value into
    // the grid.
    grid->_camera_size = map->_camera_size;

    // Rebuilt from the loaded pieces so that _PutChess can find and replace them: a piece of team
    // 2 with sequence 3 goes to [Team::Two][3]. Neutral pieces and those with sequence 0 hold no
    // start place. If two pieces share a place, the later one stays in the table.
    team_seq_cell = {{Team::One, {}}, {Team::Two, {}}};
    for (const auto& [index, chess] : grid->GetChessEnumerator())
        if (team_seq_cell.contains(chess->GetTeam()) && chess->GetSequence() != 0)
            team_seq_cell[chess->GetTeam()][chess->GetSequence()] = chess;
    // The old preview was made for the destroyed grid.
    ReloadShowModel();
}

void EditorManager::_SaveMission(const std::string& typed)
{
    const auto number = Utility::ParseNumber<std::int32_t>(typed);
    if (!number)
    {
        Log::Error("\"{0}\" is not a mission number", typed);
        UIPanelManager::Instance().ShowNotice("关卡编号必须是整数");
        return;
    }
    // Built from the parsed number and not from the typed text; 12 gives Mission12.json.
    const std::string name = Format("Mission{0}", *number);
    const std::filesystem::path file = Service<MissionFolder>().path / (name + ".json");
    StartRoutine(ReportSave(SaveLoadFileSystem::SaveAsyncRawJSON(*grid, file), name));
}

} // namespace hexleap
