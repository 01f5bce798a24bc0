#pragma once

#include "framework/kinds/AttrType.h"
#include "framework/kinds/GameStatus.h"
#include "screens/match/OperationPanel.h"

namespace hexleap
{

// The controls of the local player's turn: skills, items, Skip and Cancel. In the tutorial it lets through only what
// the current page asks for.
class UIBattle : public OperationPanel
{
public:
    // At the start of each of the local player's turns.
    void OnShowPanel();
    void AfterUseItem() override;

private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override { _RemoveEventListener(); }

    void _AddEventListener();
    void _RemoveEventListener();
    void _OnGameStatusChange(GameStatus oldStat, GameStatus newStat, int param);
    void _OnPlayerAttrChange(int playerID, AttrType type);
    void _SetEnable(bool enable);

    const PlayerData* ItemHolder() const override;
    void OnSkillListToggled(bool on) override;
    void OnItemListToggled(bool on) override;
    void OnSkillToggled(const M_ChessSkillCFG& skill, bool on) override;
    void OnItemToggled(const M_ItemFunctionCFG& item, Ref<Toggle> entry, bool on) override;
    void OnSkillClicked(const M_ChessSkillCFG& skill, int unionID, Button& entry) override;
    void OnItemClicked(const M_ItemFunctionCFG& item, Button& entry) override;
    void OnSkip() override;
    void OnCancel() override;
};

} // namespace hexleap
