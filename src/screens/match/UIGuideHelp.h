#pragma once

#include "screens/UIPanel.h"

namespace hexleap
{

// The in-match help: the rules on one page, all of it in the layout.
class UIGuideHelp : public UIPanel
{
private:
    void Describe(Fields& field) override;
    void Init() override { m_PanelType = UIPanelType::Pop; }
    void DoOpen(const PanelArgs& /*args*/) override { _AddClickEvent(); }
    void _AddClickEvent();

    Ref<Button> Btn_Close;
};

} // namespace hexleap
