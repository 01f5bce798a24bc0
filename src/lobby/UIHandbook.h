#pragma once

#include "online/player/PlayerData.h"
#include "screens/UIPanel.h"

#include <map>
#include <vector>

namespace hexleap
{

class UITop;
struct M_ChessSkillCFG;
struct M_ItemChessCFG;

// The catalogue of dragons, the details of the chosen one, and the tray in which the formation is put together.
class UIHandbook : public UIPanel
{
public:
    // The reply handler has applied an accepted formation already.
    void OnConfirmFormat(int result);

private:
    // The filter of the menu's first tab. The soul types follow it, a tab each.
    static constexpr int AllTypes = 999;
    static constexpr int NoSlot = 0;

    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void _AddClickEvent();
    void _BindMenu();
    void _GoBack();

    // The catalogue.
    void _InitHandBook();
    bool _PassesFilter(const M_ItemChessCFG& kind) const;
    Ref<Toggle> _AddOwnedItem(const std::shared_ptr<ChessData>& piece, const M_ItemChessCFG& kind);
    void _AddMissingItem(const M_ItemChessCFG& kind);
    Ref<Node> _AddItem(const Node& model, const M_ItemChessCFG& kind);

    // The detail pane. `data` is null for a kind that the player does not own.
    void InitDetail(const ChessData* data, const M_ItemChessCFG& cfg);
    void _ShowSkills(const M_ItemChessCFG& kind);
    void _ShowSkill(const Ref<Toggle>& item, const M_ChessSkillCFG* skill, bool passive);
    // Null hides the pop-up.
    void _OnShowSkillDesc(const M_ChessSkillCFG* cfg);
    void _CloseSkillDesc();

    // The formation.
    void initFormatPanel();
    void _OnSlotToggled(int slot, bool on);
    void _PutInPickedSlot(const ChessData& piece);
    // Null empties the slot.
    void _FillSlot(int slot, const ChessData* piece);
    void _UnpickSlots();
    bool _CheckSlots(bool mustBeOwned) const;
    void _HideFormation();

    Ref<Node> m_HandBookContent_;
    Ref<Node> m_HandBookRow_; // the first row, and the model of the others
    Ref<Node> m_HandBookOwnItem_;
    Ref<Node> m_HandBookNotOwnItem_;
    Ref<Node> m_ComfirmPanel;
    Ref<CanvasGroup> m_Panel_LvUp_;
    Ref<CanvasGroup> m_Panel_SkillDesc_;
    Ref<CanvasGroup> m_Panel_Formation_;
    Ref<Button> m_Btn_Back_;
    int m_iCurType_ = AllTypes;
    std::vector<Ref<Node>> m_HandBookList_;
    std::vector<Ref<Node>> m_HandBookRows_; // without the first
    std::vector<Ref<Toggle>> m_SkillList;
    std::map<int, Ref<Toggle>> m_FormationList_; // by slot
    FormationSlots m_TmpFormation_;              // as edited; an empty slot holds 0 or is absent
    int m_iCurSelect_ = NoSlot;                  // where the next piece goes
    Ref<UITop> m_UiTop_;
};

} // namespace hexleap
