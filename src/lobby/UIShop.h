#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UIShop : public UIPanel
{
public:
    void OnSwitchToggle(int /*index*/) {}
    // The reply handlers book stock, goods and prices: these only draw.
    void InitShopStore() {}
    void OnBuyItem(int /*index*/) {}
    void InitGoldShop() {}
    void OnGoldBuy(int /*index*/) {}
    void OnReceiveGoldBox() {}
    void StartLotteryTimer() {}
    // The prize is booked already: when the wheel stops, only show the reward pop-up.
    void StartLottery(int /*index*/) {}

private:
    void Init() override {}
};

} // namespace hexleap
