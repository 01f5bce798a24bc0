/*
 * Ties the shared operation panel to a running match: clicks go out as requests, and events come
 * back as a rebuilt item list or a locked panel. The overrides wrap the base handlers with a click
 * sound, a tutorial check or a request. DoOpen wires the controls before OnShowPanel resets them,
 * because the reset closes the lists through their handlers. From stat_WaitBalance on, the panel
 * is locked and OnShowPanel does nothing.
 */
#include "screens/match/UIBattle.h"

#include "framework/Audio.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/config/MatchRows.h"
#include "match/GameManager.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/GuideController.h"
#include "screens/tutorial/UIGuide_Game.h"

namespace hexleap
{
namespace
{

bool InTutorial()
{
    return !GuideController::Instance().HasComplete;
}

bool IsMatchOver()
{
    // Relies on the order of GameStatus: each value from stat_WaitBalance upwards counts as over.
    return GameManager::Instance().m_GameStatus >= GameStatus::stat_WaitBalance;
}

// A toggle sounds only when it is ticked.
void ClickIf(bool on)
{
    if (on)
        Audio::Instance().Play(Const::AudioName::Normal::ui_button);
}

} // namespace

void UIBattle::Init()
{
    m_PanelType = UIPanelType::Menu;
    FindControls("OpList/Item_Skill/Skill", "OpList/Item_Item/Item", "OpList/Item_Skip/Skip",
                 "OpList/Item_Cancel/Cancel");
}

void UIBattle::DoOpen(const PanelArgs& /*args*/)
{
    _AddEventListener();
    _AddClickEvent();
    OnShowPanel();
    // OnShowPanel has returned early in this case, so the controls still need locking.
    if (IsMatchOver())
        _SetEnable(false);
}

void UIBattle::OnShowPanel()
{
    if (IsMatchOver())
        return;
    ResetControls();
    UpdateItemBtn();
}

void UIBattle::AfterUseItem()
{
    OperationPanel::AfterUseItem();
    // The base only rebuilds the entries; the list is closed here.
    m_Btn_Item_->SetOn(false);
}

void UIBattle::_AddEventListener()
{
    // Removing first keeps a second call from registering the handlers twice.
    _RemoveEventListener();
    Messenger::AddListener(EventName::OnGameStatusChange, *this, &UIBattle::_OnGameStatusChange);
    Messenger::AddListener(EventName::OnPlayerAttrChange, *this, &UIBattle::_OnPlayerAttrChange);
}

void UIBattle::_RemoveEventListener()
{
    Messenger::RemoveListener(EventName::OnGameStatusChange, *this);
    Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
}

void UIBattle::_OnGameStatusChange(GameStatus /*oldStat*/, GameStatus newStat, int /*param*/)
{
    if (newStat < GameStatus::stat_WaitBalance)
        return;
    Log::Debug("屏蔽操作面板");
    _SetEnable(false);
}

void UIBattle::_OnPlayerAttrChange(int playerID, AttrType type)
{
    if (type == AttrType::Item && playerID == LocalPlayer().m_iPlayerID)
        UpdateItemBtn();
}

void UIBattle::_SetEnable(bool enable)
{
    m_Btn_Skill_->SetEnabled(enable);
    m_Btn_Item_->SetEnabled(enable);
    m_Btn_Skip_->SetEnabled(enable);
    m_Btn_Cancel_->SetEnabled(enable);
    // Both lists are hidden whether the controls are switched on or off.
    ShowList(*m_Btn_Skill_, *m_SkillList_, false);
    ShowList(*m_Btn_Item_, *m_ItemList_, false);
}

const PlayerData* UIBattle::ItemHolder() const
{
    return &LocalPlayer();
}

void UIBattle::OnSkillListToggled(bool on)
{
    ClickIf(on);
    // The tutorial blocks only the opening; closing always goes through, so no list is left on
    // screen.
    if (!on || !InTutorial())
        OperationPanel::OnSkillListToggled(on);
}

void UIBattle::OnItemListToggled(bool on)
{
    ClickIf(on);
    if (on && InTutorial())
    {
        const Ref<UIGuide_Game> guide = UIPanelManager::Instance().Get<UIGuide_Game>();
        // Left ticked, the toggle would waste the click that the page is going to ask for.
        if (!guide || !guide->IsOnPage(UIGuide_Game::OpenItemsPage))
            return m_Btn_Item_->SetOn(false);
        // The click was the one the page waited for. The toggle is then locked, so another click
        // cannot close the list.
        guide->ShowNext();
        m_Btn_Item_->SetEnabled(false);
    }
    OperationPanel::OnItemListToggled(on);
}

void UIBattle::OnSkillToggled(const M_ChessSkillCFG& skill, bool on)
{
    ClickIf(on);
    OperationPanel::OnSkillToggled(skill, on);
}

void UIBattle::OnItemToggled(const M_ItemFunctionCFG& item, Ref<Toggle> entry, bool on)
{
    ClickIf(on);
    // In the tutorial a choice cannot be given up: the base is not told, so m_isUsingItem stays
    // set.
    if (!on && InTutorial())
        return;
    if (const Ref<UIGuide_Game> guide = UIPanelManager::Instance().Get<UIGuide_Game>(); on && guide)
    {
        // On another page the tick has no effect: no flag is set and nothing is broadcast.
        if (InTutorial() && !guide->IsOnPage(UIGuide_Game::ChooseItemPage))
            return;
        entry->SetEnabled(false);
    }
    OperationPanel::OnItemToggled(item, entry, on);
}

void UIBattle::OnSkillClicked(const M_ChessSkillCFG& skill, int unionID, Button& entry)
{
    // The base locks the entry before the request goes out, so a second click cannot send it
    // twice.
    OperationPanel::OnSkillClicked(skill, unionID, entry);
    SendUseSkill(skill.ID, unionID);
}

void UIBattle::OnItemClicked(const M_ItemFunctionCFG& item, Button& entry)
{
    if (InTutorial())
        return;
    OperationPanel::OnItemClicked(item, entry);
    SendUseItem(item.ID);
}

void UIBattle::OnSkip()
{
    if (InTutorial())
        return;
    // A skip is a Move with an empty path. The button stays locked until ResetControls enables it
    // for the next turn.
    m_Btn_Skip_->SetEnabled(false);
    SendGamePath(GameOp::Move, {});
}

void UIBattle::OnCancel()
{
    if (!InTutorial())
        OperationPanel::OnCancel();
}

} // namespace hexleap
