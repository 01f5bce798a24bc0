/*
 * Reads five pages of text from the language table once, in Init, and shows the one whose tab goes
 * on. m_HelpText is bound through Describe and must be set before Init uses it.
 */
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
    for (const int row : PageRows)
    {
        const M_LanguageCFG* page = FindRow(ExcelDataManager::ExcelM_LanguageCFGs(), row);
        // A missing row still adds an empty page, which keeps the later pages at their tabs'
        // indices.
        m_HelpStr.push_back(page ? page->Content : "");
    }
    for (std::size_t tab = 0; tab < m_HelpStr.size(); ++tab)
    {
        Find<Toggle>(Format("Img_BG/ToggleList/Toggle{0}", tab + 1))->onValueChanged.Set(*this, [this, tab](bool on) {
            if (on)
                m_HelpText->SetText(m_HelpStr[tab]);
        });
    }
    // Shows the first page without waiting for a tab to change.
    m_HelpText->SetText(m_HelpStr.front());
}

void UIHelp::DoOpen(const PanelArgs& /*args*/)
{
    OnClick(Find<Button>("Img_BG/Btn_Close"), [this] { RemoveSelf(); });
}

} // namespace hexleap
