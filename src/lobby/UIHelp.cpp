#include "lobby/UIHelp.h"

#include "engine/scene/Fields.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"

#include <array>

namespace hexleap
{

namespace
{

// The pages' rows of the language table, in the order of the tabs.
constexpr std::array PageRows{6, 8, 10, 12, 14};

} // namespace

void UIHelp::Describe(Fields& field)
{
    field("helpText", m_HelpText);
}

void UIHelp::Init()
{
    m_PanelType = UIPanelType::Pop;
    int tab = 0;
    for (const int row : PageRows)
    {
        Find<Toggle>(Format("Img_BG/ToggleList/Toggle{0}", ++tab))->onValueChanged.Set(*this, [this, row](bool on) {
            if (on)
                _ShowPage(row);
        });
    }
    _ShowPage(PageRows.front());
}

void UIHelp::DoOpen(const PanelArgs& /*args*/)
{
    OnClick(Find<Button>("Img_BG/Btn_Close"), [this] { RemoveSelf(); });
}

void UIHelp::_ShowPage(int languageRow) const
{
    const M_LanguageCFG* page = FindRow(ExcelDataManager::ExcelM_LanguageCFGs(), languageRow);
    m_HelpText->SetText(page ? page->Content : "");
}

} // namespace hexleap
