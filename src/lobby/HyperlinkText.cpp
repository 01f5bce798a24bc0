/*
 * Listens for clicks on links while the text is enabled and runs the action stored under the
 * link's name. A name without an action is only logged.
 */
#include "lobby/HyperlinkText.h"

#include "framework/Log.h"

namespace hexleap
{

void HyperlinkText::OnEnable()
{
    Text::OnEnable();
    onLinkClick.Set(*this, [this](const std::string& name) { OnHrefClick(name); });
}

void HyperlinkText::OnDisable()
{
    onLinkClick.Remove(*this);
    Text::OnDisable();
}

void HyperlinkText::OnHrefClick(const std::string& name) const
{
    Log::Info("超链接信息：{0}", name);
    if (const auto link = m_CallBackList.find(name); link != m_CallBackList.end())
        link->second();
}

} // namespace hexleap
