/*
 * Runs a test bench where one person plays both seats on any mission map. Once the resources are
 * ready, the test parameters are loaded, and SetUp seats two players from them, picks the camera
 * and fills the mission list. Choosing a mission clears away the old map and loads the new one.
 * The local player in DataManager and GameManager decides whose side is shown and acting, and
 * switching sides swaps it while the camera stays.
 */
#include "editor/TestManager.h"

#include "board/BoardCell.h"
#include "board/GameLogic.h"
#include "board/MissionManager.h"
#include "editor/MissionRows.h"
#include "editor/UIBattleTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "engine/scene/Fields.h"
#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/BuffType.h"
#include "framework/resources/ResourceManager.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"

namespace hexleap
{
namespace
{

// The fog button's label is its state.
constexpr const char* FogLabel = "Btn_LoadFrog/Text";
constexpr std::string_view LayFog = "加载迷雾";
constexpr std::string_view LiftFog = "去除迷雾";

// Builds a seat's player from the test parameters and replaces the one there. The pieces are new
// objects with only kind, team and sequence copied, so play does not alter the parameters. They
// are numbered from 1 in list order; of two items with the same id the later one stays.
void SeatPlayer(int seat, const std::vector<ChessData>& pieces, const std::vector<ItemData>& items)
{
    const auto player = std::make_shared<PlayerData>();
    player->m_iSeatIndex = seat;
    player->m_iTeamID = GameLogic::Seat2Team(seat);
    int number = 0;
    for (const ChessData& entry : pieces)
    {
        const auto chess = std::make_shared<ChessData>();
        chess->m_iCfgID = entry.m_iCfgID;
        chess->m_iTeamID = entry.m_iTeamID;
        chess->m_iSeqID = entry.m_iSeqID;
        chess->Init();
        player->m_ChessList[++number] = chess;
    }
    for (const ItemData& item : items)
        player->m_ItemList[item.m_iItemID] = std::make_shared<ItemData>(item);
    DataManager::Instance().m_SeatID2Player[seat] = player;
}

// The rules, the colours and the panel take "my side" from the local player.
void MakeLocal(int seat)
{
    // Both seats must be filled by SeatPlayer first. The other seat is 1 - seat, so only 0 and 1
    // are valid.
    DataManager& data = DataManager::Instance();
    GameManager::Instance().m_CurPlayer = data.m_PlayerInfo = data.FindBySeat(seat);
    data.m_OpponentInfo = data.FindBySeat(1 - seat);
}

std::string MapNumberOf(std::string name)
{
    constexpr std::string_view Word = "Mission";
    // Each erase moves the rest of the name to `at`, so the search goes on from the same position.
    // Mission12 becomes 12, and a name without the word is unchanged.
    for (size_t at = name.find(Word); at != std::string::npos; at = name.find(Word, at))
        name.erase(at, Word.size());
    return name;
}

} // namespace

void TestManager::Describe(Fields& field)
{
    field("MissionListPanel", MissionListPanel);
    field("hint", m_hint);
    field("MyCamera", MyCamera);
    field("OppCamera", OppCamera);
}

void TestManager::OnStart()
{
    ExcelDataManager::Init();
    Const::Get().bTest = true;
    ResourceManager::Instance().Init(
        [bench = Ref<TestManager>(this)] {
            if (bench)
                bench->ResourceInitComplete();
        },
        {});
    m_LineRender = GetComponent<Line>();
    _AddEventListener();
}

void TestManager::ResourceInitComplete()
{
    Log::Info("资源初始化完成");
    // Waits for the resources, and comes before the parameters are asked for.
    Const::Init();
    LoadTestParam();
}

void TestManager::LoadTestParam()
{
    // If the parameters cannot be loaded, nothing is set up and the mission list stays unfilled.
    ResourceManager::Instance().LoadAsync<TestParams>("Config/TestParams", *this, [this](AssetPtr<TestParams> params) {
        if (params)
            SetUp(std::move(params));
    });
}

void TestManager::SetUp(AssetPtr<TestParams> params)
{
    // Stored first, since _CameraSeat reads it. Both players are seated before _SwitchSide, which
    // looks up each of them.
    testParams = std::move(params);
    SeatPlayer(0, testParams->seat1Chess, testParams->seat1Items);
    SeatPlayer(1, testParams->seat2Chess, testParams->seat2Items);

    _SwitchSide(_CameraSeat());
    // The camera is chosen here only; a later _SwitchSide changes curIndex but not the view.
    MyCamera->SetEnabled(curIndex == 0);
    OppCamera->SetEnabled(curIndex == 1);
    curCamera = GameManager::Instance().m_CurCamera = curIndex == 0 ? MyCamera : OppCamera;
    LoadMissionList();
}

void TestManager::LoadMissionList()
{
    // Blue is the camera's own seat and red the other. With CameraTeam set to Team::Two, blue is
    // seat 1 and red is 1 - 1 = 0.
    for (const auto& [name, seat] : {std::pair("Btn_Blue", _CameraSeat()), std::pair("Btn_Red", 1 - _CameraSeat())})
        MissionListPanel->Find<Toggle>(name)->onValueChanged.Set(*this, [this, side = seat](bool on) {
            if (on)
                _SwitchSide(side);
        });
    MissionListPanel->Find<Button>("Btn_LoadFrog")->onClick.Set(*this, [this] { _ToggleFog(); });
    MissionList =
        FillMissionRows(*this, *MissionListPanel, [this](const MissionFile& file) { _LoadMission(file.name); });
    MissionListPanel->SetActive(true);
}

int TestManager::_CameraSeat() const
{
    // Anything other than Team::Two counts as seat 0.
    return testParams->CameraTeam == Team::Two ? 1 : 0;
}

// Makes the seat the local one first, as the item buttons and tile particles are then refreshed
// for that side. On the first call, from SetUp, there may be neither panel nor grid yet.
void TestManager::_SwitchSide(int seat)
{
    curIndex = seat;
    MakeLocal(seat);
    if (uIBattleTest)
        uIBattleTest->UpdateItemBtn();
    if (const Ref<Grid3D> grid = m_Grid())
        for (const auto& [index, tile] : grid->GetBoardEnumerator())
            tile->UpdateParticle();
}

void TestManager::_LoadMission(std::string name)
{
    // The old map goes before the new one is asked for.
    _ForgetMap();
    m_hint->SetActive(false);
    // A piece takes its colour as it is made, and the camera's side is to be the blue one whoever is acting.
    MakeLocal(_CameraSeat());
    ResourceManager::Instance().LoadMap(MissionManager::MapPathPrefix + MapNumberOf(std::move(name)),
                                        testParams->MiddleChess, [bench = Ref<TestManager>(this)] {
                                            // MakeLocal above left curIndex alone, so this returns
                                            // to the side that was chosen before the load and
                                            // refreshes the new tiles for it.
                                            if (bench)
                                                bench->_SwitchSide(bench->curIndex);
                                        });

    UIPanelManager::Instance().Open<UIBattleTest>();
    uIBattleTest = UIPanelManager::Instance().Get<UIBattleTest>();
    uIBattleTest->testManager = this;
    uIBattleTest->UpdateItemBtn();
}

void TestManager::_ForgetMap()
{
    // Done while the old grid and its cells still exist.
    ClearChessEffect(false);
    m_LastSelectCell = nullptr;
    m_CurItemStep = {};
    m_LineRender->SetPoints({});
    // A new map starts without fog, and _ToggleFog reads its state from this label.
    MissionListPanel->Find<Text>(FogLabel)->SetText(LayFog);
    // The manager's reference is cleared before the grid is destroyed, so nothing can reach the
    // old grid through it.
    if (const Ref<Grid3D> grid = std::exchange(MissionManager::Instance().m_Grid, nullptr))
        grid->GetNode().DestroyNow();
    // A piece for which the next map has no start place stays off the board.
    for (const auto& [seat, player] : DataManager::Instance().m_SeatID2Player)
        for (const auto& [number, chess] : player->m_ChessList)
            chess->m_Index = {};
}

void TestManager::_ToggleFog() const
{
    const Ref<Grid3D> grid = m_Grid();
    if (!grid)
        return;
    const Ref<Text> label = MissionListPanel->Find<Text>(FogLabel);
    // Read before the label is changed, since the old text tells what this press has to do.
    const bool lay = label->GetText() == LayFog;
    label->SetText(lay ? LiftFog : LayFog);
    // Each team has its own list of fog places; a place without a tile on this map is skipped.
    for (const int team : {Team::One, Team::Two})
        for (const Int3 index : team == Team::One ? testParams->seat1Frog : testParams->seat2Frog)
            if (const Ref<BoardCell> tile = grid->GetTile(index))
                lay ? tile->OnAddBuff(BuffType::Buff_Frog, team) : tile->OnRemoveAllBuff();
}

} // namespace hexleap
