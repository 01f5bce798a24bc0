#pragma once

#include "editor/TestParams.h"
#include "match/GameController.h"

#include <string>
#include <vector>

namespace engine
{
class Camera;
}

namespace hexleap
{

class UIBattleTest;

// The test bench: without a server, a tester moves either side's pieces on a map, lays and lifts fog, and sees where
// items and skills could be aimed. Nothing costs vitality, scores or takes effect.
class TestManager final : public GameController
{
public:
    // Seats both players, chooses the camera and lists the maps.
    void SetUp(AssetPtr<TestParams> params);

    // Selects a piece of the acting side and shows where it can go, or takes any piece as an item's first target.
    void OnSelectBall(Ref<ChessCell> chess);
    bool IsMyChess(const ChessCell& chess) const;
    static Vec3 GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end);

    std::vector<std::string> MissionList;
    int curIndex = 0; // the acting seat

private:
    // TestManager.cpp: the seats, the map and the fog.
    void Describe(Fields& field) override;
    void OnStart() override;
    void ResourceInitComplete();
    void LoadTestParam();
    void LoadMissionList();
    int _CameraSeat() const;
    void _SwitchSide(int seat);
    void _LoadMission(std::string name);
    void _ForgetMap();
    void _ToggleFog() const;

    // TestManagerInput.cpp: selecting, moving and aiming.
    void OnUpdate() override;
    void _AddEventListener();
    void _RemoveEventListener();
    void _MoveTo(const BoardCell& tile);
    void _OnUseSkill(const M_ChessSkillCFG* skillCFG, int param);
    void _OnUseItem(const M_ItemFunctionCFG* funcData, int param);

    Ref<Camera> curCamera;
    Ref<Node> MissionListPanel;
    Ref<Node> m_hint; // stands where the map will be
    Ref<Camera> MyCamera;
    Ref<Camera> OppCamera;
    AssetPtr<TestParams> testParams;
    Ref<UIBattleTest> uIBattleTest;
};

} // namespace hexleap
