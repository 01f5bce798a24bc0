#include "editor/UIBattleTest.h"

#include "editor/TestManager.h"
#include "online/player/DataManager.h"

namespace hexleap
{

void UIBattleTest::Init()
{
    m_PanelType = UIPanelType::Pop;
    FindControls("OpList/Skill", "OpList/Item", "OpList/Skip", "OpList/Cancel");
}

void UIBattleTest::DoOpen(const PanelArgs& /*args*/)
{
    _AddClickEvent();
    OnShowPanel();
}

// Whether an item may be used depends on the board, so without one there are none.
const PlayerData* UIBattleTest::ItemHolder() const
{
    return testManager && TestManager::m_Grid() ? DataManager::Instance().FindBySeat(testManager->curIndex).get()
                                                : nullptr;
}

} // namespace hexleap
