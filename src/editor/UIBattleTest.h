#pragma once

#include "screens/match/OperationPanel.h"

namespace hexleap
{

class TestManager;

// The operation panel of the test bench. It lists the items of whichever seat is acting, and sends nothing.
class UIBattleTest final : public OperationPanel
{
public:
    // Leaves the item list to the bench, which has it built once the map is there.
    void OnShowPanel() { ResetControls(); }

    Ref<TestManager> testManager;

private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    const PlayerData* ItemHolder() const override;
};

} // namespace hexleap
