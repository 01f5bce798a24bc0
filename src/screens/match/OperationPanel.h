#pragma once

#include "screens/UIPanel.h"

#include <string_view>
#include <vector>

namespace hexleap
{

class ChessCell;
struct M_ChessSkillCFG;
struct M_ItemCFG;
struct M_ItemFunctionCFG;
struct PlayerData;

// What the operation panels of the match and of the test bench share: the lists of skills and items, with their
// refusals and descriptions, and the choice of one that needs a target. It sends nothing and knows no tutorial.
class OperationPanel : public UIPanel
{
public:
    // Empty when the selection has been cleared.
    void OnSelectChess(Ref<ChessCell> chessCell);
    void AfterUseSkill();
    virtual void AfterUseItem();

    void UpdateSkillBtn(const ChessCell& chessCell);
    void UpdateItemBtn();
    void ShowDescribe(const M_ChessSkillCFG& item);
    void ShowDescribe(const M_ItemFunctionCFG& item);
    void HideDescribe();

protected:
    // For Init: the paths of the two toggles and the two buttons.
    void FindControls(std::string_view skill, std::string_view item, std::string_view skip, std::string_view cancel);
    void _AddClickEvent();
    // Shows the panel as at the start of a turn, with nothing selected or chosen. The item list stays as it is.
    void ResetControls();
    static void ShowList(const Toggle& toggle, Node& list, bool show);

    // Whose items are listed. Null lists none.
    virtual const PlayerData* ItemHolder() const = 0;

    // The main toggles.
    virtual void OnSkillListToggled(bool on) { ShowList(*m_Btn_Skill_, *m_SkillList_, on); }
    virtual void OnItemListToggled(bool on) { ShowList(*m_Btn_Item_, *m_ItemList_, on); }
    // An entry that needs a target is chosen, or given up.
    virtual void OnSkillToggled(const M_ChessSkillCFG& skill, bool on);
    virtual void OnItemToggled(const M_ItemFunctionCFG& item, Ref<Toggle> entry, bool on);
    // An entry that takes effect at once is clicked.
    virtual void OnSkillClicked(const M_ChessSkillCFG& skill, int unionID, Button& entry);
    virtual void OnItemClicked(const M_ItemFunctionCFG& item, Button& entry);
    virtual void OnSkip() {}
    virtual void OnCancel();

    Ref<Toggle> m_Btn_Skill_;
    Ref<Toggle> m_Btn_Item_;
    Ref<Button> m_Btn_Skip_;
    Ref<Button> m_Btn_Cancel_;
    Ref<Node> m_SkillList_;
    Ref<Node> m_ItemList_;

private:
    void AllowSkills(bool allow);
    void CloseLists();
    void AddSkillEntry(const M_ChessSkillCFG& skill, const ChessCell& chessCell);
    void AddItemEntry(const M_ItemCFG& item, const M_ItemFunctionCFG& function, const PlayerData& holder);
    // A copy beside the template, named by the row's id, that describes the row when it is held.
    template <class Row>
    Ref<Node> AddEntry(const Node& model, const Row& row, std::vector<Ref<Node>>& entries);
    void Refuse(Ref<Button> entry, const char* reason);

    Ref<Node> m_SkillTogglePrefab_;
    Ref<Node> m_ItemTogglePrefab_;
    Ref<Node> m_SkillButtonPrefab_;
    Ref<Node> m_ItemButtonPrefab_;
    Ref<Node> m_description;
    std::vector<Ref<Node>> m_SkillObjs_;
    std::vector<Ref<Node>> m_ItemObjs_;
};

} // namespace hexleap
