#pragma once

#include "screens/UIPanel.h"

namespace hexleap
{

// The rules of the game, a page to a tab.
class UIHelp : public UIPanel
{
private:
    void Describe(Fields& field) override;
    void Init() override;
    void DoOpen(const PanelArgs& args) override;

    void _ShowPage(int languageRow) const;

    Ref<Text> m_HelpText;
};

} // namespace hexleap
