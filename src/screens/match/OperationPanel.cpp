/*
 * Builds the lists of skills and items for a turn and turns a pick into an aiming flag, a
 * broadcast or a call of a click hook. FindControls has to run first, then _AddClickEvent, because
 * opening and closing the lists goes through the toggles' handlers. UpdateSkillBtn and
 * UpdateItemBtn destroy the old entries and copy a toggle template for a choice that needs a
 * target, a button template for the rest. What is being aimed is recorded in GameManager's
 * m_isUsingSkil and m_isUsingItem, and the toggle handlers compare against these flags so that a
 * withdrawal is announced once.
 */
#include "screens/match/OperationPanel.h"

#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/ItemClass.h"
#include "framework/kinds/ItemFunctionType.h"
#include "framework/kinds/SkillTargetType.h"
#include "framework/kinds/UseItemCheck.h"
#include "framework/kinds/UseSkillCheck.h"
#include "framework/utility/Controls.h"
#include "match/GameManager.h"
#include "screens/UIPanelManager.h"
#include "screens/Widgets.h"
#include "screens/match/ButtonExtension.h"

namespace hexleap
{
namespace
{

// Both give null for a result that is no refusal.
const char* SkillRefusal(int check)
{
    // A result without a case here counts as usable: AddSkillEntry gives it a working button. A
    // new refusal therefore needs its own text in this switch.
    switch (check)
    {
    case UseSkillCheck::UseItem_Used:
        return "本轮无法使用...";
    case UseSkillCheck::UseItem_NotEnough:
        return "体力不足...";
    case UseSkillCheck::UseItem_MoveLimit:
        return "行动受限...";
    case UseSkillCheck::UseItem_CondNotSatisfy:
        return "条件不满足...";
    default:
        return nullptr;
    }
}

const char* ItemRefusal(int check)
{
    // Null is not enough to make an item usable, because AddItemEntry also asks for UseItem_Access
    // before it wires a click.
    switch (check)
    {
    case UseItemCheck::UseItem_Used:
        return "本轮暂时无法使用...";
    case UseItemCheck::UseItem_NotEnough:
        return "道具数量不足...";
    case UseItemCheck::UseItem_InCold:
        return "道具冷却中...";
    case UseItemCheck::UseItem_CondNotSatisfy:
        return "无法使用道具...";
    default:
        return nullptr;
    }
}

// The node that holds an entry's name, icon and count.
const Node& FaceOf(const Node& entry)
{
    // The two kinds of template are laid out differently: a toggle keeps these parts under its
    // Background child, a button directly under itself.
    return entry.GetComponent<Toggle>() ? *entry.Find("Background") : entry;
}

void Label(const Node& entry, const std::string& name, const std::string& iconPath)
{
    FaceOf(entry).Find<Text>("Name")->SetText(name);
    Utility::SetSprite(FaceOf(entry).Find<Image>("Icon"), iconPath);
}

void FillDescription(Node& box, const std::string& name, const std::string& words, bool hasCoolDown)
{
    box.SetActive(true);
    box.Find<Text>("Text_SkillName")->SetText(name);
    box.Find<Text>("Text_SkillDesc")->SetText(words);
    // The same box serves skills and items, so both cooldown parts are set on each call; otherwise
    // a skill described after an item would keep the item's line.
    box.Find("Text")->SetActive(hasCoolDown);
    box.Find("Text_SkillCost")->SetActive(hasCoolDown);
}

void RemoveEntries(std::vector<Ref<Node>>& entries)
{
    // The exchange empties the caller's list before the first node goes, so code that runs during
    // the destruction finds no half-destroyed entries in it.
    for (const Ref<Node>& entry : std::exchange(entries, {}))
        entry->DestroyNow();
}

// Works on its own copy of the list, because unticking can run handlers, and one that rebuilt the
// list would break a loop over the original. Entries made from a button template have no toggle
// and are passed over.
void UntickEntries(std::vector<Ref<Node>> entries)
{
    for (const Ref<Node>& entry : entries)
        if (const Ref<Toggle> toggle = entry ? entry->GetComponent<Toggle>() : nullptr)
            toggle->SetOn(false);
}

} // namespace

void OperationPanel::FindControls(std::string_view skill, std::string_view item, std::string_view skip,
                                  std::string_view cancel)
{
    m_Btn_Skill_ = Find<Toggle>(skill);
    m_Btn_Item_ = Find<Toggle>(item);
    m_Btn_Skip_ = Find<Button>(skip);
    m_Btn_Cancel_ = Find<Button>(cancel);
    // The lists hang below their toggles and the templates below the lists, so these lookups
    // depend on the order they stand in.
    m_SkillList_ = m_Btn_Skill_->Find("SkillList");
    m_ItemList_ = m_Btn_Item_->Find("ItemList");
    m_SkillTogglePrefab_ = m_SkillList_->Find("ItemToggle");
    m_ItemTogglePrefab_ = m_ItemList_->Find("ItemToggle");
    m_SkillButtonPrefab_ = m_SkillList_->Find("ItemButton");
    m_ItemButtonPrefab_ = m_ItemList_->Find("ItemButton");
    m_description = Find("Panel_SkillDesc");
}

void OperationPanel::_AddClickEvent()
{
    // The lambdas call virtual hooks, so a derived panel changes what a click does by overriding
    // the hook, without registering anything itself.
    m_Btn_Skill_->onValueChanged.Set(*this, [this](bool on) { OnSkillListToggled(on); });
    m_Btn_Item_->onValueChanged.Set(*this, [this](bool on) { OnItemListToggled(on); });
    OnClick(m_Btn_Skip_, [this] { OnSkip(); });
    OnClick(m_Btn_Cancel_, [this] { OnCancel(); });
}

void OperationPanel::ResetControls()
{
    Show();
    CloseLists();
    // Skill entries belong to the piece that was selected; the next selection builds them again
    // through UpdateSkillBtn.
    RemoveEntries(m_SkillObjs_);
    m_Btn_Skip_->SetEnabled(true);
    AllowSkills(false);
    // A turn can run out while something is being aimed; Cancel must not find that choice in the next one.
    GameManager::Instance().m_isUsingSkil = GameManager::Instance().m_isUsingItem = false;
}

void OperationPanel::ShowList(const Toggle& toggle, Node& list, bool show)
{
    // Only the display changes here. The tick of the toggle is left alone, so a caller that wants
    // both has to untick it as well.
    toggle.Find("Image")->SetActive(show);
    list.SetActive(show);
}

void OperationPanel::AllowSkills(bool allow)
{
    m_Btn_Skill_->SetInteractable(allow);
    m_Btn_Skill_->SetEnabled(allow);
}

void OperationPanel::CloseLists()
{
    // Nothing is hidden directly: unticking leads to OnItemListToggled and OnSkillListToggled,
    // which hide the lists.
    m_Btn_Item_->SetOn(false);
    m_Btn_Skill_->SetOn(false);
}

void OperationPanel::OnSelectChess(Ref<ChessCell> chessCell)
{
    if (chessCell)
        return UpdateSkillBtn(*chessCell);
    // The old skill entries stay in place behind the locked toggle until the next selection or
    // reset removes them.
    CloseLists();
    AllowSkills(false);
}

void OperationPanel::AfterUseSkill()
{
    // The skill was used, not given up, so no null is broadcast. With the flag cleared, a later
    // untick of the entry stays silent too.
    m_Btn_Skill_->SetOn(false);
    GameManager::Instance().m_isUsingSkil = false;
}

void OperationPanel::AfterUseItem()
{
    // A use can change counts and cooldowns, so the whole list is built anew.
    UpdateItemBtn();
    GameManager::Instance().m_isUsingItem = false;
}

template <class Row>
Ref<Node> OperationPanel::AddEntry(const Node& model, const Row& row, std::vector<Ref<Node>>& entries)
{
    // The callbacks below keep a reference to the row, so it must outlive the entry. Pass a row of
    // the config tables, never a local copy.
    const Ref<Node> entry = entries.emplace_back(CopyTemplate(model, model.Parent(), std::to_string(row.ID)));
    entry->GetComponent<ButtonExtension>()->SetCallBack([this, &row] { ShowDescribe(row); },
                                                        [this] { HideDescribe(); });
    // One choice at a time, across both lists.
    if (const Ref<Toggle> toggle = entry->GetComponent<Toggle>())
        toggle->SetGroup(GetComponent<ToggleGroup>());
    return entry;
}

void OperationPanel::Refuse(Ref<Button> entry, const char* reason)
{
    // A refused entry is greyed but stays clickable, since the click is what shows the reason. The
    // pointer is kept until then, so the reason has to be a string literal or live as long.
    entry->Find<Image>("Icon")->SetGrey(true);
    OnClick(entry, [reason] { UIPanelManager::Instance().ShowNotice(reason); });
}

void OperationPanel::UpdateSkillBtn(const ChessCell& chessCell)
{
    // The toggle is unlocked before the lookup, so a piece with no row or no skills opens an empty
    // list.
    AllowSkills(true);
    RemoveEntries(m_SkillObjs_);
    const M_ItemChessCFG* kind = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(chessCell.GetCfg());
    if (!kind)
        return;
    for (const int skillID : kind->SkillInitiative)
    {
        if (const M_ChessSkillCFG* skill = ExcelDataManager::ExcelM_ChessSkillCFGs().GetById(skillID))
            AddSkillEntry(*skill, chessCell);
        else
            Log::Warning("M_ChessSkillCFG has no skill {0}", skillID);
    }
}

void OperationPanel::AddSkillEntry(const M_ChessSkillCFG& skill, const ChessCell& chessCell)
{
    // Only a skill that is both allowed and in need of a target gets a toggle. One that needs a
    // target but comes back as UseItem_NotEnough gets a button instead, and clicking it shows
    // 体力不足...
    const int check = GameLogic::CheckCanUseSkill(skill, chessCell);
    const bool aimed =
        check == UseSkillCheck::UseItem_Access && skill.TargetType != SkillTargetType::Effect_Immediately;
    const Ref<Node> entry = AddEntry(aimed ? *m_SkillTogglePrefab_ : *m_SkillButtonPrefab_, skill, m_SkillObjs_);
    Label(*entry, skill.Name, skill.IconPath);

    // Used only when the entry is not aimed. The click handler keeps the piece's UID and not the
    // piece, so the entry holds no reference to the cell.
    const Ref<Button> button = entry->GetComponent<Button>();
    if (aimed)
        entry->GetComponent<Toggle>()->onValueChanged.Set(*this,
                                                          [this, &skill](bool on) { OnSkillToggled(skill, on); });
    else if (const char* reason = SkillRefusal(check))
        Refuse(button, reason);
    else
        OnClick(button,
                [this, &skill, unionID = chessCell.GetUID(), button] { OnSkillClicked(skill, unionID, *button); });
}

void OperationPanel::UpdateItemBtn()
{
    // Done before the holder is checked, so a null holder leaves an empty list and not the
    // previous one.
    RemoveEntries(m_ItemObjs_);
    const PlayerData* holder = ItemHolder();
    if (!holder)
        return;
    for (const auto& [itemID, held] : holder->m_ItemList)
    {
        // An item needs rows in two tables under the same id: this one for its class, name and
        // icon, M_ItemFunctionCFG for its effect. If either is missing, it is left out without a
        // warning.
        const M_ItemCFG* item = ExcelDataManager::ExcelM_ItemCFGs().GetById(itemID);
        if (!item || item->ItemMajorClass != ItemClass::MatchItem)
            continue;
        if (const M_ItemFunctionCFG* function = ExcelDataManager::ExcelM_ItemFunctionCFGs().GetById(itemID))
            AddItemEntry(*item, *function, *holder);
    }
}

void OperationPanel::AddItemEntry(const M_ItemCFG& item, const M_ItemFunctionCFG& function, const PlayerData& holder)
{
    const int check = GameLogic::CheckCanUseItem(function);
    const bool aimed =
        check == UseItemCheck::UseItem_Access && function.Function != ItemFunctionType::Effect_Immediately;
    const Ref<Node> entry = AddEntry(aimed ? *m_ItemTogglePrefab_ : *m_ItemButtonPrefab_, function, m_ItemObjs_);
    Label(*entry, item.ItemName, item.ImagePath);
    // The row was found by the key of m_ItemList, so ItemId has to equal that key for this lookup
    // to hit.
    const int count = holder.m_ItemList.at(item.ItemId)->m_iItemCount;
    FaceOf(*entry).Find<Text>("Img_Count/Text")->SetText(std::to_string(count));
    // Without an entry in m_ItemCold the item is still refused below, only with no number on it.
    if (const auto cold = holder.m_ItemCold.find(item.ItemId);
        check == UseItemCheck::UseItem_InCold && cold != holder.m_ItemCold.end())
    {
        entry->Find("Img_CD")->SetActive(true);
        entry->Find<Text>("Img_CD/Text_CD")->SetText(std::to_string(cold->second));
    }

    const Ref<Button> button = entry->GetComponent<Button>();
    if (const Ref<Toggle> toggle = entry->GetComponent<Toggle>())
        toggle->onValueChanged.Set(*this, [this, &function, toggle](bool on) { OnItemToggled(function, toggle, on); });
    else if (const char* reason = ItemRefusal(check))
        Refuse(button, reason);
    else if (check == UseItemCheck::UseItem_Access)
        OnClick(button, [this, &function, button] { OnItemClicked(function, *button); });
    else
    {
        // Reached by a check result that is neither UseItem_Access nor listed in ItemRefusal:
        // there is no reason to show, so the button is dead.
        button->SetEnabled(false);
        button->SetInteractable(false);
    }
}

void OperationPanel::OnSkillToggled(const M_ChessSkillCFG& skill, bool on)
{
    // Ticking sets the flag and sends the skill; unticking while aiming clears it and sends null.
    // After OnCancel or AfterUseSkill the flag is already false, so on and wasAiming are both
    // false and nothing is sent.
    if (const bool wasAiming = std::exchange(GameManager::Instance().m_isUsingSkil, on); on || wasAiming)
        Messenger::Broadcast(EventName::OnUseSkill, on ? &skill : nullptr, 0);
}

void OperationPanel::OnItemToggled(const M_ItemFunctionCFG& item, Ref<Toggle> /*entry*/, bool on)
{
    // Works like OnSkillToggled, with a flag of its own.
    if (const bool wasAiming = std::exchange(GameManager::Instance().m_isUsingItem, on); on || wasAiming)
        Messenger::Broadcast(EventName::OnUseItem, on ? &item : nullptr, 0);
}

void OperationPanel::OnSkillClicked(const M_ChessSkillCFG& skill, int unionID, Button& entry)
{
    // Locks the entry against a second click. It is not unlocked again; a rebuilt list brings a
    // fresh copy.
    entry.SetEnabled(false);
    Log::Info("使用技能 skillId:{0} chessDyId:{1}", skill.ID, unionID);
}

void OperationPanel::OnItemClicked(const M_ItemFunctionCFG& item, Button& entry)
{
    entry.SetEnabled(false);
    Log::Info("使用道具 itemID:{0}", item.ID);
}

void OperationPanel::OnCancel()
{
    // The flag is cleared first, so the entries' own handlers announce nothing more.
    GameManager& game = GameManager::Instance();
    // One click withdraws one choice, the item before the skill. With nothing being aimed, neither
    // branch runs and open lists stay open.
    if (std::exchange(game.m_isUsingItem, false))
    {
        Messenger::Broadcast(EventName::OnUseItem, nullptr, 0);
        UntickEntries(m_ItemObjs_);
        CloseLists();
    }
    else if (std::exchange(game.m_isUsingSkil, false))
    {
        Messenger::Broadcast(EventName::OnUseSkill, nullptr, 0);
        UntickEntries(m_SkillObjs_);
        CloseLists();
    }
}

void OperationPanel::ShowDescribe(const M_ChessSkillCFG& item)
{
    FillDescription(*m_description, item.Name, item.SkillDesc, false);
}

void OperationPanel::ShowDescribe(const M_ItemFunctionCFG& item)
{
    FillDescription(*m_description, item.Name, item.FunDesc, true);
    // The cost line carries the cooldown here: a CD of 3 reads 3回合.
    m_description->Find<Text>("Text_SkillCost")->SetText(Format("{0}回合", item.CD));
}

void OperationPanel::HideDescribe()
{
    Utility::SetActive(m_description, false);
}

} // namespace hexleap
