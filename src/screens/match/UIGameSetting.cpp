/*
 * Binds the menu's two buttons: one just removes the panel, the other sends a surrender request
 * and then removes it, but does nothing while no match is running.
 */
#include "screens/match/UIGameSetting.h"

#include "match/GameManager.h"
#include "online/net/Requests.h"

namespace hexleap
{

void UIGameSetting::Init()
{
    m_PanelType = UIPanelType::Normal;
    m_Btn_Close_ = Find<Button>("Image/Btn_Close");
    m_Btn_Surrender_ = Find<Button>("Image/Btn_Surrender");
}

void UIGameSetting::_AddClickEvent()
{
    OnClick(m_Btn_Close_, [this] { RemoveSelf(); });
    OnClick(m_Btn_Surrender_, [this] {
        if (!GameManager::Instance().IsMatchRunning())
            return;
        // The server's answer ends the match, not this menu.
        SendGameOp(GameOp::Surrender);
        RemoveSelf();
    });
}

} // namespace hexleap
