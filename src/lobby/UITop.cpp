/*
 * Shows the player's coins, diamonds and dragon coins, with add buttons that lead to the shop's
 * turntable. While the bar is open, a change of an attribute makes it read the matching amount
 * from LocalPlayer again, unless it is frozen.
 */
#include "lobby/UITop.h"

#include "framework/Messenger.h"
#include "lobby/UIIndex.h"
#include "lobby/UIShop.h"
#include "online/handlers/Telling.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"

#include <cmath>

namespace hexleap
{

void UITop::Init()
{
    m_PanelType = UIPanelType::Menu;
    m_Panel_PlayerInfoTop_ = Find("Pos1/Panel_PlayerInfoTop");
    m_Text_Diamond_ = m_Panel_PlayerInfoTop_->Find<Text>("Panel_Diamond/Text");
    m_Text_Coin_ = m_Panel_PlayerInfoTop_->Find<Text>("Panel_Coin/Text");
    m_Text_DragonCoin_ = m_Panel_PlayerInfoTop_->Find<Text>("Panel_DragonCoin/Text");
    m_Btn_AddGold = m_Panel_PlayerInfoTop_->Find<Button>("Panel_Coin/Button");
    m_Btn_AddDiamond = m_Panel_PlayerInfoTop_->Find<Button>("Panel_Diamond/Button");
    m_Btn_AddDragon = m_Panel_PlayerInfoTop_->Find<Button>("Panel_DragonCoin/Button");
}

void UITop::DoOpen(const PanelArgs& /*args*/)
{
    for (const Ref<Button>& add : {m_Btn_AddGold, m_Btn_AddDiamond, m_Btn_AddDragon})
        add->onClick.Set(*this, _OpenTurntable);
    // The old listener goes first, so that opening again without a close between does not register
    // it twice.
    Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
    Messenger::AddListener(EventName::OnPlayerAttrChange, *this, &UITop::_OnPlayerAttrChange);
    OnUpdateInfo();
    OnChangeAttrPostion(Usual);
}

void UITop::DoClose()
{
    Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
}

void UITop::OnUpdateInfo()
{
    // Each currency is treated as if it had just changed, so a freeze holds back this refresh too.
    for (const AttrType currency : {AttrType::Coin, AttrType::Diamond, AttrType::DragonCoin})
        _OnPlayerAttrChange(LocalPlayer().m_iPlayerID, currency);
}

void UITop::OnChangeAttrPostion(int type)
{
    Node& block = *m_Panel_PlayerInfoTop_;
    block.SetParent(Find(type == Usual ? "Pos1" : "Pos2"));
    // Aside, the block moves left by its own width without the fraction: 320.7 gives -320. The
    // position is relative to the parent, so the parent is set first.
    block.SetLocalPosition({type == Usual ? 0 : -std::trunc(block.Size().x), 0, 0});
}

void UITop::SetFrozen(bool frozen)
{
    // Set before the refresh: on freezing, the refresh then does nothing and the old amounts stay;
    // on thawing, it shows what has changed meanwhile.
    m_frozen = frozen;
    OnUpdateInfo();
}

void UITop::_OnPlayerAttrChange(int /*playerId*/, AttrType type)
{
    if (m_frozen)
        return;
    const PlayerData& player = LocalPlayer();
    if (type == AttrType::Coin)
        m_Text_Coin_->SetText(std::to_string(player.m_iCoin));
    else if (type == AttrType::Diamond)
        m_Text_Diamond_->SetText(std::to_string(player.m_iDiamond));
    else if (type == AttrType::DragonCoin)
        m_Text_DragonCoin_->SetText(std::to_string(player.m_iDragonCoin));
}

void UITop::_OpenTurntable()
{
    UIPanelManager& panels = UIPanelManager::Instance();
    // A shop that is already open only changes its tab, and ignores even that while its wheel
    // turns.
    if (const auto shop = panels.Get<UIShop>())
        shop->OnSwitchToggle(UIShop::TurntableTab);
    else
        panels.Open<UIShop>({UIShop::TurntableTab});
    Tell(&UIIndex::ShowChess, false);
}

} // namespace hexleap
