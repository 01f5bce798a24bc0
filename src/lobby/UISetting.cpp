/*
 * Shows a switch for the music and one for the sound effects, and logs the player out. Opening the
 * panel hooks up its controls and draws both switches from Const; a toggle event then flips the
 * stored setting and draws them again, so the pictures follow the settings and not the toggles.
 */
#include "lobby/UISetting.h"

#include "framework/utility/Controls.h"
#include "match/GameManager.h"
#include "online/account/SDKManager.h"
#include "online/net/Requests.h"

namespace hexleap
{

void UISetting::Init()
{
    m_PanelType = UIPanelType::Pop;
    m_Tog_BG_ = Find<Toggle>("Frame/Toggle_BackGround");
    m_CG_BG_ON_ = m_Tog_BG_->Find<CanvasGroup>("Background/UI_ON");
    m_CG_BG_OFF_ = m_Tog_BG_->Find<CanvasGroup>("Background/UI_OFF");
    m_Tog_Sound_ = Find<Toggle>("Frame/Toggle_Effect");
    m_CG_SND_ON_ = m_Tog_Sound_->Find<CanvasGroup>("Background/UI_ON");
    m_CG_SND_OFF_ = m_Tog_Sound_->Find<CanvasGroup>("Background/UI_OFF");
    m_Btn_Close_ = Find<Button>("Frame/Btn_Close");
    m_Btn_LoginOut_ = Find<Button>("Frame/Btn_LoginOut");
    for (const Ref<CanvasGroup>& look : {m_CG_BG_ON_, m_CG_BG_OFF_, m_CG_SND_ON_, m_CG_SND_OFF_})
        look->SetAlpha(1);
}

void UISetting::DoOpen(const PanelArgs& /*args*/)
{
    // The settings hold the truth, not the toggles: any change of one flips its setting.
    m_Tog_BG_->onValueChanged.Set(*this, [this](bool) {
        // The event's own bool is ignored, so two events in a row bring the setting back to where
        // it was: true, false, true.
        Const::SetPlayBGMusic(!Const::Get().PlayBGMusic);
        _ShowSwitches();
    });
    m_Tog_Sound_->onValueChanged.Set(*this, [this](bool) {
        Const::SetPlaySound(!Const::Get().PlaySound);
        _ShowSwitches();
    });
    OnClick(m_Btn_Close_, [this] { RemoveSelf(); });
    OnClick(m_Btn_LoginOut_, [this] { _LogOut(); });
    _ShowSwitches();
}

void UISetting::_ShowSwitches() const
{
    // Each switch has a picture for on and one for off, and the two are given opposite states, so
    // one of them shows at a time.
    const Const& settings = Const::Get();
    Utility::SetCanvasGroupActive(m_CG_BG_ON_, settings.PlayBGMusic);
    Utility::SetCanvasGroupActive(m_CG_BG_OFF_, !settings.PlayBGMusic);
    Utility::SetCanvasGroupActive(m_CG_SND_ON_, settings.PlaySound);
    Utility::SetCanvasGroupActive(m_CG_SND_OFF_, !settings.PlaySound);
}

void UISetting::_LogOut()
{
    // A courtesy: nothing waits for it, and it may not leave before the connection closes.
    SendLeaveGame();
    GameManager::Instance().StartLoginOut();
    RemoveSelf();
    SDKManager::Instance().LoginOut();
}

} // namespace hexleap
