#include "screens/UIPanelManager.h"

#include "engine/core/Console.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "framework/Audio.h"
#include "framework/resources/ResourceManager.h"
#include "online/net/NetManager.h"
#include "screens/tutorial/GuideController.h"

#include <algorithm>

namespace hexleap
{
namespace
{

constexpr const char* LoginPanel = "UILogin";

} // namespace

void UIPanelManager::Describe(Fields& field)
{
    field("normal", m_NormalCanvas);
    field("menu", m_MenuCanvas);
    field("pop", m_popCanvas);
    field("top", m_TopCanvas);
}

ComponentFactory UIPanelManager::_GetType(const std::string& panelName)
{
    ComponentFactory& type = m_TypeCache_[panelName];
    if (!type)
        type = Service<ComponentRegistry>().Find(panelName);
    return type;
}

Ref<UIPanel> UIPanelManager::Create(const std::string& panelName)
{
    const ComponentFactory type = _GetType(panelName);
    const auto asset = type ? ResourceManager::Instance().LoadResourcesSync<Prefab>("Panel/" + panelName) : nullptr;
    // The layers are all of one size, so Init can measure before the panel has reached its own.
    const Ref<Node> node = asset ? asset->InstantiateInactive(m_NormalCanvas) : nullptr;
    if (!node)
        return nullptr;

    node->SetName(panelName);
    node->SetSizeDelta(Vec2(0));
    node->SetLocalScale(Vec3(1));
    node->SetAnchoredPosition(Vec2(0));
    if (!node->GetComponent<UIPanel>())
        node->AddComponent(type);
    const auto panel = node->GetComponent<UIPanel>();
    node->SetActive(true);
    SetParentCanvas(*panel);
    return panel;
}

void UIPanelManager::Open(const std::string& panelName, const PanelArgs& args)
{
    Ref<UIPanel> panel = Get(panelName);
    const bool isNew = !panel;
    if (isNew)
        panel = Create(panelName);
    if (!panel)
        return;

    // Whatever goes wrong in there, the panel must end up registered, or nothing could remove it.
    Console::Guard("Opening a panel", [&] { panel->Open(args); });
    if (isNew)
    {
        panel->DoTriggerGuide(GuideController::Instance().CheckGuideTrigger(panelName));
        GuideController::Instance().CheckGuideRemove(panelName);
        if (!panel->GetNode().IsDoomed())
            m_Panels_[panelName] = panel;
    }
    panel->Show();
    panel->GetNode().MoveToFront();
}

Ref<UIPanel> UIPanelManager::Get(std::string_view panelName) const
{
    const auto found = m_Panels_.find(panelName);
    return found == m_Panels_.end() ? nullptr : found->second;
}

void UIPanelManager::Remove(Ref<UIPanel> panel)
{
    if (!panel || panel->GetNode().IsDoomed())
        return;
    // Marked first, so that a DoClose which comes back here does not close the panel twice.
    panel->GetNode().Destroy();
    Console::Guard("Closing a panel", [&] { panel->Close(); });
    std::erase_if(m_Panels_, [&](const auto& entry) { return entry.second == panel; });
}

void UIPanelManager::Hide(std::string_view panelName) const
{
    if (const auto panel = Get(panelName))
        panel->Hide();
}

void UIPanelManager::Show(std::string_view panelName) const
{
    if (const auto panel = Get(panelName))
        panel->Show();
}

void UIPanelManager::ClearPanel()
{
    const bool wasClearing = std::exchange(m_clearing, true);
    for (const auto& [name, type] : tsl::ordered_map(m_TypeCache_))
    {
        if (name == LoginPanel)
            continue;
        Remove(name);
        m_TypeCache_.erase(name);
    }
    m_clearing = wasClearing;
}

bool UIPanelManager::CheckTopPanel() const
{
    return std::ranges::all_of(m_NormalCanvas->GetComponentsInChildren<UIPanel>(), [](const Ref<UIPanel>& panel) {
        return panel->GetNode().Name() == "UIIndex" || panel->GetNode().Name() == "UIShop";
    });
}

void UIPanelManager::ReturnLogin()
{
    ClearPanel();
    NetManager::Instance().OnCloseSocket();
    Open(LoginPanel);
    Audio::Instance().StopLoop(Const::AudioName::Normal::ui_warning);
    Audio::Instance().StopLoop(Const::AudioName::BG::music_bg_1);
    ShowLoading(false);
}

void UIPanelManager::SetParentCanvas(UIPanel& panel) const
{
    const Ref<Node> layers[] = {m_NormalCanvas, m_MenuCanvas, m_popCanvas, m_TopCanvas};
    if (const auto layer = static_cast<size_t>(panel.m_PanelType); layer < std::size(layers))
        panel.GetNode().SetParent(layers[layer]);
}

} // namespace hexleap
