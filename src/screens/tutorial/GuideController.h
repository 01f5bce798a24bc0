#pragma once

#include "framework/SingletonMono.h"

#include <tsl/ordered_map.h>

#include <string>

namespace hexleap
{

struct M_Guide;

enum class GuideModuleType
{
    NewPlayer = 1,
};

enum class GuideStepType
{
    DialogueMaskClick = 1,
    DialogueMaskPenetrationClick = 2,
    DialogueMaskStepClick = 3,
    ChangeUIElement = 4,
};

// How far the tutorial has come: which row of its table is current, how many steps the server has been told of, and
// which cells the first match insists on.
class GuideController : public SingletonMono<GuideController>
{
public:
    // The steps that something hangs on.
    static constexpr int ItemStep = 8;
    static constexpr int WinningMoveStep = 9;
    static constexpr int ResultStep = 10;
    static constexpr int LastStep = 11;

    // The rows of the gift table.
    static constexpr int CompletionGift = 1;
    static constexpr int ItemGift = 2;

    // In m_GuideStart or m_GuideEnd: no cell is asked for.
    static constexpr Int3 NoCell{};

    void Init();
    void Reset();
    // What the server says, at a login or in answer to the last step.
    void SetComplete(bool complete);
    // A login has found the tutorial finished: no row is current any more.
    void SkipAllRows();

    // Both are asked whenever a panel is made.
    const M_Guide* CheckGuideTrigger(const std::string& uiName);
    void CheckGuideRemove(const std::string& uiName);

    void TriggerGuide(const M_Guide& guideData);
    // Removes the row's panel and completes the row.
    void RemoveGuid(const M_Guide& guideData);
    void Complete(const M_Guide& guideData);

    // Reports one more step to the server.
    void SynStep();
    // The step that asks for the item, unless it has been reported already.
    void SynItemStep();
    void OnReceiveGift(int index);

    tsl::ordered_map<GuideModuleType, const M_Guide*> CurGuide;
    tsl::ordered_map<GuideModuleType, int> GuideModuleMaxStep;
    tsl::ordered_map<GuideModuleType, int> GuideModuleCurStep;
    int CurStep = 0;
    bool HasComplete = false;
    bool PauseGame = false; // the HUD's per-frame step rests
    Int3 m_GuideStart;      // the piece that must act next
    Int3 m_GuideEnd;        // and the tile it must go to
    bool hasReceived = false;

private:
    bool inited = false;
};

} // namespace hexleap
