#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class ChessCell;

class UIBattle : public UIPanel
{
public:
    void OnShowPanel() {}
    void OnSelectChess(Ref<ChessCell> /*chessCell*/) {}
    void AfterUseSkill() {}
    void AfterUseItem() {}

private:
    void Init() override {}
};

} // namespace hexleap
