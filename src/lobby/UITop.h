#pragma once

#include "framework/kinds/AttrType.h"
#include "screens/UIPanel.h"

namespace hexleap
{

// The bar of the player's three currencies, above the lobby and its pages.
class UITop : public UIPanel
{
public:
    // Where it can sit.
    static constexpr int Usual = 0;
    static constexpr int Aside = 1;

    void OnUpdateInfo();
    void OnChangeAttrPostion(int type);
    // While it is frozen, changes of money do not show.
    void SetFrozen(bool frozen);

private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override;

    void _OnPlayerAttrChange(int playerId, AttrType type);
    static void _OpenTurntable();

    Ref<Text> m_Text_Diamond_;
    Ref<Text> m_Text_Coin_;
    Ref<Text> m_Text_DragonCoin_;
    Ref<Button> m_Btn_AddGold;
    Ref<Button> m_Btn_AddDiamond;
    Ref<Button> m_Btn_AddDragon;
    Ref<Node> m_Panel_PlayerInfoTop_;
    bool m_frozen = false;
};

} // namespace hexleap
