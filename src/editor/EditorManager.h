#pragma once

#include "engine/scene/Component.h"
#include "framework/Callback.h"
#include "online/player/ChessData.h"

#include <tsl/ordered_map.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class Camera;
class Slider;
} // namespace engine

namespace hexleap
{

class Cell;
class Grid3D;

// What the left button does.
enum class OperatMode
{
    statusNone,
    statusPut,
    statusRemove
};

// Which brush paints. That of the decorations paints nothing: they come as a ring.
enum class PutMode
{
    None,
    PutBoard,
    PutChess,
    PutEnv
};

// The level editor: a designer paints tiles and pieces with the pointer, rings them with decorations, and saves the
// map as a mission file.
class EditorManager final : public Component
{
public:
    void InitGrid();
    void LoadPrefabs();
    void LoadMissionList();
    // A file that is not a map is logged, and the work stays.
    void LoadMission(const std::filesystem::path& path);

    void AddClickEvent();
    // Shows the brush's own groups of controls.
    void InitPrefabPanel();
    // Makes the preview anew from the brush.
    void ReloadShowModel();

    void RemoveEnv();
    // These note in ResList the free places within `width` steps: of every tile, and of one cell.
    void GenerateEnv(int width, bool randModel);
    void GenerateGridAround(Int3 indexOrgin, int width, bool randModel);

    OperatMode operatMode = OperatMode::statusNone;
    PutMode putMode = PutMode::None;
    Ref<Cell> curSelect; // the preview
    Ref<Grid3D> grid;
    std::map<int, std::vector<std::string>> TerrainsPrefabPathList;
    std::vector<std::string> MissionList;
    std::map<int, std::map<int, Ref<Cell>>> team_seq_cell; // the start places, by team and sequence number
    std::vector<Ref<Cell>> EnvList;
    tsl::ordered_map<Int3, int> ResList; // the ring's places, each with its model

private:
    // The brush panel and its groups.
    struct PutPanel
    {
        Ref<Node> root, team, score, neutralType, terrain, model, sequence, decoration;
    };

    // EditorManager.cpp: the scene and the files.
    void Describe(Fields& field) override;
    void OnStart() override;
    void _OnResourcesReady();
    void _MakeBrushes();
    void _SaveMission(const std::string& typed);

    // EditorManagerControls.cpp
    void _FindControls();
    void _BindMainControls();
    void _BindBrushControls();
    void _OnSwitchedOn(const std::string& path, Callback<> action) const;
    void _OnPressed(const std::string& path, Callback<> action) const;
    void _SetOperatMode(OperatMode mode);
    void _SetPutMode(PutMode mode);
    void _SetTeams(int chessTeam, int boardTeam);
    template <class T>
    void _SetBrush(T& field, T value);
    void _FillChoices(const Node& group, int& field, int firstValue, int firstNumber,
                      const std::vector<std::string>& labels);
    void _SwitchCamera();
    void _SetCameraSize(float size);

    // EditorManagerPainting.cpp
    void OnUpdate() override;
    std::optional<Int3> _FreeIndexUnderPointer() const;
    void _MakePreview(const ChessData& brush, int layer);
    void _Paint(Int3 index);
    void _PutChess(Int3 index);
    void _Erase(Int3 index);
    void _GenerateRing();
    void _CombineScenery() const;

    Ref<Node> canvas;
    Ref<Camera> editCamera;
    Ref<Camera> gameCamera;
    Ref<Camera> curCamera;
    PutPanel putPanel;
    Ref<Slider> cameraSlider;
    Ref<Node> MissionListPanel;
    Ref<Node> SaveMissionPanel;

    // The brushes.
    ChessData chessData;
    ChessData boardData;
    ChessData EnvData;

    int ChessLayer = 0;
    int BaseLayer = 0;
    int PanelLayer = 0;
    bool m_pressBeganOnUI = false;
};

} // namespace hexleap
