#pragma once

#include "screens/UIPanel.h"

namespace hexleap
{

// A pop-up with nothing in it.
class UIEmpty : public UIPanel
{
    void Init() override { m_PanelType = UIPanelType::Pop; }
};

} // namespace hexleap
