#pragma once

#include "engine/animation/Tween.h"
#include "online/player/Records.h"
#include "online/protocol/Operations.h"
#include "screens/UIPanel.h"

namespace hexleap
{

class OfferShelf;

// The shop: the store, the lucky turntable and the gold shop, a tab each. It asks and shows; stock, goods, prices and
// prizes are booked by the reply handlers, so that none is lost when the shop has been closed.
class UIShop : public UIPanel
{
public:
    // What it may be opened with.
    static constexpr int StoreTab = 1;
    static constexpr int TurntableTab = 2;
    static constexpr int GoldShopTab = 3;

    void OnSwitchToggle(int type);

    void InitShopStore();
    void OnBuyItem(int index);

    void InitGoldShop();
    void OnGoldBuy(int index);
    void OnReceiveGoldBox();
    // Refills the gold shop if it is the tab in view.
    void UpdateGoldShopStore();

    void StartLotteryTimer();
    // Spins the wheel to that slot, and shows its prize when it stops.
    void StartLottery(int index);
    // The answer to a draw starts no spin.
    void OnLotteryFailed();

private:
    static constexpr int DrawPrice = 20; // diamonds
    static constexpr int AdvertsPerDay = 15;

    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override;

    static void GetShopInfo();
    static void GetGoldShopInfo();
    static void GetLotteryInfo();
    // Tells the player when not.
    static bool _HasDiamonds(int price);
    static void _WatchAdvert(AdType type, AdvertUse::Value use);
    static std::string _ClockText(float seconds);

    void _AddClickEvent();
    void _ShowTab(const Ref<CanvasGroup>& tab);
    void _OnClose();

    void StartGoldShopTimer();
    void UpdateGoldShopTimer();
    Routine GoldShopTimer();

    // In UIShopTurntable.cpp.
    void InitLottery();
    void UpdateLotteryTimer();
    Routine LotteryTimer();
    void _OnDraw();
    void _SetSpinning(bool spinning);

    Ref<CanvasGroup> m_Panel_Lottery_;
    Ref<CanvasGroup> m_Panel_Shop_;
    Ref<CanvasGroup> m_Panel_GoldShop;
    Ref<Toggle> m_toggle_1;
    Ref<Toggle> m_toggle_2;
    Ref<Toggle> m_toggle_3;
    Ref<Text> m_Text_LotteryTimer;
    Ref<Text> m_Text_GoldShopTimer;
    Ref<Text> m_Text_Free;
    Ref<Button> m_Btn_Close_;
    Ref<Button> m_Btn_Start_;
    Ref<OfferShelf> m_store;
    Ref<OfferShelf> m_goldShop;
    Ref<Node> m_wheel;
    RoutineHandle CoLotteryTimer;
    RoutineHandle CoGoldShopTimer;
    Tween m_spin;
};

} // namespace hexleap
