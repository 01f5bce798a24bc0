#pragma once

#include "screens/UIPanel.h"

namespace hexleap
{

// The lobby's settings: music, sound effects, and logging out.
class UISetting : public UIPanel
{
private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;

    void _ShowSwitches() const;
    void _LogOut();

    Ref<Toggle> m_Tog_BG_;
    Ref<CanvasGroup> m_CG_BG_ON_;
    Ref<CanvasGroup> m_CG_BG_OFF_;
    Ref<Toggle> m_Tog_Sound_;
    Ref<CanvasGroup> m_CG_SND_ON_;
    Ref<CanvasGroup> m_CG_SND_OFF_;
    Ref<Button> m_Btn_Close_;
    Ref<Button> m_Btn_LoginOut_;
};

} // namespace hexleap
