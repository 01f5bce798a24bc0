/*
 * Walks the tutorial's table, one current row for each module, and separately counts the steps
 * reported to the server. A panel's name triggers the current row, which may open a panel of its
 * own; another name removes that panel and makes the row's `nextId` current. Gifts arrive through
 * OnReceiveGift, which turns the tutorial's page once the rewards have been dealt with.
 */
#include "screens/tutorial/GuideController.h"

#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/UIGuide_Game.h"

#include <algorithm>

namespace hexleap
{
namespace
{

// The row of the first match.
constexpr int MatchRowId = 2;

} // namespace

void GuideController::Init()
{
    Log::Info("Guide Init");
    // std::exchange returns the old flag, so only the first call resets; a later Init keeps the
    // progress.
    if (!std::exchange(inited, true))
        Reset();
}

void GuideController::Reset()
{
    CurGuide.clear();
    GuideModuleMaxStep.clear();
    GuideModuleCurStep.clear();
    m_GuideStart = m_GuideEnd = NoCell;
    CurStep = 0;
    hasReceived = false;
    PauseGame = false;

    for (const auto& [id, row] : ExcelDataManager::ExcelM_Guides().GetAll())
    {
        const auto module = static_cast<GuideModuleType>(row.guideModuleType);
        // The lowest id of a module is its first row and the highest its last step, whatever the
        // order of the table: ids 3, 1, 2 give 1 and 3.
        if (!CurGuide[module] || id < CurGuide[module]->id)
        {
            CurGuide[module] = &row;
            GuideModuleCurStep[module] = id;
        }
        GuideModuleMaxStep[module] = std::max(GuideModuleMaxStep[module], id);
    }
}

void GuideController::SetComplete(bool complete)
{
    HasComplete = complete;
    // The match's row may have paused the game, and no later row will lift that.
    if (complete)
        PauseGame = false;
}

// Call SetComplete(true) first: the lobby's panel reports a step when it closes, unless
// HasComplete is set.
void GuideController::SkipAllRows()
{
    constexpr auto Module = GuideModuleType::NewPlayer;
    GuideModuleCurStep[Module] = GuideModuleMaxStep[Module];
    if (const M_Guide* row = std::exchange(CurGuide[Module], nullptr))
        UIPanelManager::Instance().Remove(row->UIParam);
}

const M_Guide* GuideController::CheckGuideTrigger(const std::string& uiName)
{
    if (HasComplete)
        return nullptr;
    // Walks a copy, because opening a panel can lead back here and change CurGuide. The rows
    // themselves belong to the table, so their pointers hold.
    for (const auto& [module, row] : tsl::ordered_map(CurGuide))
    {
        if (row && row->TriggerParam == uiName)
        {
            TriggerGuide(*row);
            return row;
        }
    }
    return nullptr;
}

void GuideController::CheckGuideRemove(const std::string& uiName)
{
    for (const auto& [module, row] : tsl::ordered_map(CurGuide))
    {
        // The parameter is a pair, "UI" and the name of the panel whose appearance ends this row.
        if (row && row->RemoveParam.size() >= 2 && row->RemoveParam[0] == "UI" && row->RemoveParam[1] == uiName)
        {
            RemoveGuid(*row);
            return;
        }
    }
}

void GuideController::TriggerGuide(const M_Guide& guideData)
{
    const auto type = static_cast<GuideStepType>(guideData.GuideStepType);
    // Types 1 to 3 have a panel; ChangeUIElement, 4, opens none.
    const bool hasPanel = type >= GuideStepType::DialogueMaskClick && type <= GuideStepType::DialogueMaskStepClick;
    if (hasPanel && !guideData.UIParam.empty())
        UIPanelManager::Instance().Open(guideData.UIParam, {&guideData});
    if (guideData.id == MatchRowId)
        PauseGame = true;
}

void GuideController::RemoveGuid(const M_Guide& guideData)
{
    UIPanelManager::Instance().Remove(guideData.UIParam);
    Complete(guideData);
}

void GuideController::Complete(const M_Guide& guideData)
{
    // After the last row this is null, and the module triggers nothing more.
    CurGuide[static_cast<GuideModuleType>(guideData.guideModuleType)] =
        ExcelDataManager::ExcelM_Guides().GetById(guideData.nextId);
}

void GuideController::SynStep()
{
    ++CurStep;
    // The last argument is 1 for step 11 alone and tells the server that the tutorial is over.
    SendActorOp(ActorOp::GuideStep, CurStep, CurStep == LastStep ? 1 : 0);
    Log::Info("同步引导步骤: {0}", CurStep);
    if (CurStep == ItemStep)
    {
        Log::Info("客户端请求肉块道具");
        SendGameOp(GameOp::ClaimGuideItem);
    }
}

void GuideController::SynItemStep()
{
    // The gift page may ask repeatedly; from step 8 on the item has been requested, and another
    // report would put the count out.
    if (CurStep < ItemStep)
        SynStep();
}

void GuideController::OnReceiveGift(int index)
{
    const auto script = UIPanelManager::Instance().Get<UIGuide_Game>();
    if (index == ItemGift)
    {
        hasReceived = true;
        if (script)
            script->HideDialogue();
    }

    const M_GiftRewardCFG* gift = ExcelDataManager::ExcelM_GiftRewardCFGs().GetById(index);
    if (!gift)
        return;
    Rewards rewards;
    // Ids and counts are parallel lists; the shorter one decides, so an id without a count is left
    // out.
    for (size_t i = 0; i < std::min(gift->ItemId.size(), gift->ItemCount.size()); ++i)
    {
        rewards[gift->ItemId[i]] = gift->ItemCount[i];
        LocalPlayer().m_ItemList.erase(gift->ItemId[i]);
    }
    if (rewards.empty())
        return;
    // The tutorial's panel may be absent, and then the rewards are shown without turning a page.
    LocalPlayer().OnReceiveItems(rewards, [script] {
        if (script)
            script->ShowNext();
    });
}

} // namespace hexleap
