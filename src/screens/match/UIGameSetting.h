#pragma once

#include "screens/UIPanel.h"

namespace hexleap
{

// The in-match menu: carry on, or give up.
class UIGameSetting : public UIPanel
{
private:
    void Init() override;
    void DoOpen(const PanelArgs& /*args*/) override { _AddClickEvent(); }
    void _AddClickEvent();

    Ref<Button> m_Btn_Close_;
    Ref<Button> m_Btn_Surrender_;
};

} // namespace hexleap
