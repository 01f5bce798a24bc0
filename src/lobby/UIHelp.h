#pragma once

#include "screens/UIPanel.h"

#include <string>
#include <vector>

namespace hexleap
{

// The rules of the game, a page to a tab.
class UIHelp : public UIPanel
{
private:
    void Describe(Fields& field) override;
    void Init() override;
    void DoOpen(const PanelArgs& args) override;

    Ref<Text> m_HelpText;
    std::vector<std::string> m_HelpStr; // by tab
};

} // namespace hexleap
