// The editor's tool bar, brush panel, camera slider and dialogs.
#include "editor/EditorManager.h"

#include "board/Cell.h"
#include "board/Grid3D.h"
#include "editor/MissionRows.h"
#include "engine/render/Camera.h"
#include "framework/kinds/Team.h"
#include "framework/kinds/Terrain.h"
#include "screens/Widgets.h"

namespace hexleap
{
namespace
{

// Both limits are inclusive, and the canvas needs a button for each number: Btn_Score0 to
// Btn_Score2, and Btn_Seq1 to Btn_Seq10.
constexpr int HighestScore = 2;
constexpr int HighestSequence = 10;

// The terrains from Terrain::Earth on.
const std::vector<std::string> BoardTypeList = {"大地", "丛林", "森林", "山脉", "裂谷"};

void Flip(Node& panel)
{
    panel.SetActive(!panel.IsActiveSelf());
}

} // namespace

// Has to run before AddClickEvent and LoadMissionList, which use the members filled here.
void EditorManager::_FindControls()
{
    const Ref<Node> root = canvas->Find("PutPanel");
    putPanel = {.root = root,
                .team = root->Find("TeamEditor"),
                .score = root->Find("ScoreEditor"),
                .neutralType = root->Find("NeutralType"),
                .terrain = root->Find("PrefabType"),
                .model = root->Find("PrefabEditor"),
                .sequence = root->Find("SeqEditor"),
                .decoration = root->Find("EnvEditor")};
    cameraSlider = canvas->Find<Slider>("CameraPanel/CellEditor/Slider");
    MissionListPanel = canvas->Find("LoadMissionPanel");
    SaveMissionPanel = canvas->Find("SaveMissionPanel");
}

void EditorManager::AddClickEvent()
{
    _BindMainControls();
    _BindBrushControls();
}

void EditorManager::_BindMainControls()
{
    _OnSwitchedOn("OperatEditor/Btn_Put", [this] { _SetOperatMode(OperatMode::statusPut); });
    _OnSwitchedOn("OperatEditor/Btn_Remove", [this] { _SetOperatMode(OperatMode::statusRemove); });
    _OnPressed("OperatEditor/Btn_LoadMission", [this] {
        // With no mode set, the left button neither paints nor erases while a map is being picked.
        _SetOperatMode(OperatMode::statusNone);
        Flip(*MissionListPanel);
        // Filled again at each opening, so maps saved in the meantime appear.
        if (MissionListPanel->IsActiveSelf())
            LoadMissionList();
    });
    _OnPressed("OperatEditor/Btn_SaveMission", [this] { Flip(*SaveMissionPanel); });
    _OnPressed("OperatEditor/Btn_SwitchCamera", [this] { _SwitchCamera(); });
    cameraSlider->onValueChanged.Set(*this, [this](float size) { _SetCameraSize(size); });

    const auto onClick = [this](const char* path, Callback<> action) {
        canvas->Find<Button>(path)->onClick.Set(*this, std::move(action));
    };
    onClick("OperatEditor/Btn_GenerateEnv", [this] { _GenerateRing(); });
    onClick("OperatEditor/Btn_RemoveEnv", [this] { RemoveEnv(); });
    onClick("LoadMissionPanel/Btn_Close", [this] { MissionListPanel->SetActive(false); });
    onClick("SaveMissionPanel/RawImage/Btn_Close", [this] { SaveMissionPanel->SetActive(false); });
    onClick("SaveMissionPanel/RawImage/Button",
            [this] { _SaveMission(SaveMissionPanel->Find<InputField>("RawImage/InputField")->GetText()); });
}

void EditorManager::_BindBrushControls()
{
    _OnSwitchedOn("PutPanel/CellEditor/Btn_Chessboard", [this] { _SetPutMode(PutMode::PutBoard); });
    _OnSwitchedOn("PutPanel/CellEditor/Btn_Chess", [this] { _SetPutMode(PutMode::PutChess); });
    _OnSwitchedOn("PutPanel/CellEditor/Btn_Env", [this] { _SetPutMode(PutMode::PutEnv); });

    _OnSwitchedOn("PutPanel/TeamEditor/Btn_Team1", [this] { _SetTeams(Team::One, Team::One); });
    _OnSwitchedOn("PutPanel/TeamEditor/Btn_Team2", [this] { _SetTeams(Team::Two, Team::Two); });
    // The neutral button differs between the brushes: a piece becomes Team::Neutral, a tile
    // Team::None.
    _OnSwitchedOn("PutPanel/TeamEditor/Btn_Team0", [this] { _SetTeams(Team::Neutral, Team::None); });

    // The putMode test is made when the button is pressed, not when it is bound, so a score counts
    // only under the tile brush. The random and fixed buttons below do the same for the piece
    // brush.
    for (int score = 0; score <= HighestScore; ++score)
        _OnSwitchedOn(Format("PutPanel/ScoreEditor/Btn_Score{0}", score), [this, score] {
            if (putMode == PutMode::PutBoard)
                _SetBrush(boardData.m_iScore, score);
        });
    for (const bool random : {true, false})
        _OnSwitchedOn(random ? "PutPanel/NeutralType/Btn_Random" : "PutPanel/NeutralType/Btn_Changeless",
                      [this, random] {
                          if (putMode == PutMode::PutChess)
                              _SetBrush(chessData.m_isRandom, random);
                      });
    // Written straight to the field, unlike the other settings: the number takes effect in
    // _PutChess, and the preview is not remade.
    for (int number = 1; number <= HighestSequence; ++number)
        _OnSwitchedOn(Format("PutPanel/SeqEditor/Btn_Seq{0}", number), [this, number] { chessData.m_iSeqID = number; });
}

void EditorManager::_OnSwitchedOn(const std::string& path, Callback<> action) const
{
    // A toggle also reports being switched off, for instance when another takes its place; only
    // switching on runs the action.
    canvas->Find<Toggle>(path)->onValueChanged.Set(*this, [action = std::move(action)](bool on) {
        if (on)
            action();
    });
}

// The toggle springs back, so that every press counts.
void EditorManager::_OnPressed(const std::string& path, Callback<> action) const
{
    // The reset may raise the same handler again, but with `on` false, which _OnSwitchedOn
    // ignores, so the action runs once a press.
    _OnSwitchedOn(path, [toggle = canvas->Find<Toggle>(path), action = std::move(action)] {
        toggle->SetOn(false);
        action();
    });
}

void EditorManager::_SetOperatMode(OperatMode mode)
{
    // The exchange stores the new mode and yields the old one, so choosing the current mode again
    // changes nothing.
    if (std::exchange(operatMode, mode) == mode)
        return;
    putPanel.root->SetActive(mode == OperatMode::statusPut);
    if (mode != OperatMode::statusPut)
        return;
    // On the first entry no brush has been chosen yet, so the tile brush is taken and gets its
    // preview below.
    if (putMode == PutMode::None)
        putMode = PutMode::PutBoard;
    if (!curSelect)
        _MakePreview(boardData, TileLayer);
    InitPrefabPanel();
}

void EditorManager::_SetPutMode(PutMode mode)
{
    if (std::exchange(putMode, mode) == mode)
        return;
    ReloadShowModel();
    InitPrefabPanel();
}

void EditorManager::_SetTeams(int chessTeam, int boardTeam)
{
    // Stored before _SetBrush, so a preview remade there already shows the tile's new team.
    boardData.m_iTeamID = boardTeam;
    _SetBrush(chessData.m_iTeamID, chessTeam);
}

// Remakes the preview only when the value really changes. Setting a toggle to what the brush
// already holds is therefore harmless, and InitPrefabPanel relies on that.
template <class T>
void EditorManager::_SetBrush(T& field, T value)
{
    if (std::exchange(field, value) != value)
        ReloadShowModel();
}

// Shows the groups that fit the brush and sets their toggles from its fields. It changes no brush
// itself, so it can be called again at any time.
void EditorManager::InitPrefabPanel()
{
    if (putMode == PutMode::None)
        return;
    for (const Ref<Node>& group : {putPanel.score, putPanel.terrain, putPanel.model})
        group->SetActive(putMode == PutMode::PutBoard);
    for (const Ref<Node>& group : {putPanel.team, putPanel.neutralType})
        group->SetActive(putMode != PutMode::PutEnv);
    putPanel.sequence->SetActive(putMode == PutMode::PutChess);
    putPanel.decoration->SetActive(putMode == PutMode::PutEnv);
    // Under the tile brush these two can be pressed without effect.
    putPanel.neutralType->Find<Toggle>(chessData.m_isRandom ? "Btn_Random" : "Btn_Changeless")->SetOn(true);

    if (putMode == PutMode::PutBoard)
    {
        // Terrains use the same numbers for values and names, both from Terrain::Earth on. Models
        // differ by one: value 0 belongs to Btn_Model1 and value 1 to Btn_Model2.
        _FillChoices(*putPanel.terrain, boardData.m_iCfgID, Terrain::Earth, Terrain::Earth, BoardTypeList);
        _FillChoices(*putPanel.model, boardData.m_iModelIndex, 0, 1, {"模型0", "模型1"});
    }
}

// One toggle a label. They give the brush's field the values from `firstValue` on, and are named from `firstNumber` on.
void EditorManager::_FillChoices(const Node& group, int& field, int firstValue, int firstNumber,
                                 const std::vector<std::string>& labels)
{
    const Ref<Node> model = group.Find("List/Btn_Model0");
    // The choices of the previous call go first, or each refill would add a second set. The
    // template itself stays.
    RemoveCopiesOf(*model);
    for (int i = 0; i < std::ssize(labels); ++i)
    {
        const Ref<Node> choice = CopyTemplate(*model, model->Parent(), Format("Btn_Model{0}", firstNumber + i));
        choice->Find<Text>("Text")->SetText(labels[i]);
        const Ref<Toggle> toggle = choice->GetComponent<Toggle>();
        // Marked before this toggle's handler is set, so showing the current value does not count
        // as a choice.
        toggle->SetOn(field == firstValue + i);
        // `field` is held by reference and written long after this call, so it must live as long
        // as the toggles; the callers pass members of the editor.
        toggle->onValueChanged.Set(*this, [this, &field, value = firstValue + i](bool on) {
            if (on)
                _SetBrush(field, value);
        });
    }
}

void EditorManager::_SwitchCamera()
{
    // Decided before curCamera changes. The pointer ray in _FreeIndexUnderPointer starts from
    // curCamera, so it has to be the camera that is enabled.
    const bool toGame = curCamera == editCamera;
    editCamera->SetEnabled(!toGame);
    gameCamera->SetEnabled(toGame);
    curCamera = toGame ? gameCamera : editCamera;
    canvas->Find<Text>("OperatEditor/Btn_SwitchCamera/Text")->SetText(toGame ? "切换至编辑视角" : "切换至游戏视角");
}

void EditorManager::_SetCameraSize(float size)
{
    // The slider can move before a grid exists; then there is nothing to store the size in.
    if (!grid)
        return;
    grid->_camera_size = size;
    // Keeps the ratio between the two cameras, so it must run before the game camera gets the new
    // size. With the editor at 10, the game at 5 and a new size of 6, the editor goes to 10 / 5 *
    // 6 = 12 and the ratio stays 2. The game camera's size must not be 0.
    editCamera->SetOrthographicSize(editCamera->OrthographicSize() / gameCamera->OrthographicSize() * size);
    gameCamera->SetOrthographicSize(size);
}

} // namespace hexleap
