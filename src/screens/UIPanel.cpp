#include "screens/UIPanel.h"

#include "framework/Audio.h"
#include "framework/config/LobbyRows.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/GuideController.h"

namespace hexleap
{

void OnClick(const Tracked& owner, Ref<Button> button, Callback<> action, const std::string& sound)
{
    button->onClick.Set(owner, [action = std::move(action), sound] {
        if (!sound.empty())
            Audio::Instance().Play(sound);
        action();
    });
}

void UIPanel::Open(const PanelArgs& args)
{
    DoOpen(args);
    ++m_iOpenCount_;
}

void UIPanel::DoTriggerGuide(const M_Guide* guideData)
{
    if (!guideData || guideData->RemoveParam.size() < 2 || guideData->RemoveParam[0] != "Button")
        return;
    if (const auto button = TryFind<Button>(guideData->RemoveParam[1]))
        button->onClick.Set(m_guideBinding, [guideData] { GuideController::Instance().RemoveGuid(*guideData); });
}

void UIPanel::BindEvent(Ref<Node> btn, Callback<> action)
{
    Signal<>& onClick = btn->GetComponent<Button>()->onClick;
    onClick.Clear();
    onClick.Set(*btn, std::move(action));
}

void UIPanel::RemoveSelf()
{
    UIPanelManager::Instance().Remove(this);
}

void UIPanel::OnUpdate()
{
    // A panel that has been closed lingers until the end of the frame.
    if (!GetNode().IsDoomed())
        DoUpdate();
}

} // namespace hexleap
