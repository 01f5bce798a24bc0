// The shop's lucky turntable: its prizes, the countdown to the next free draw, and the spin.

#include "lobby/UIShop.h"

#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/utility/Controls.h"
#include "lobby/UITop.h"
#include "match/GameManager.h"
#include "online/handlers/Telling.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"
#include "screens/UIPanelManager.h"
#include "screens/Widgets.h"

#include <array>

namespace hexleap
{
namespace
{

// How far the wheel is turned when each slot, from slot 1, stands under the pointer.
constexpr std::array m_DicLotteryRotateAngle_{0, 45, 90, 135, 180, 225, 270, 315};
// Slots count from 1 and the angles from 0. The number of angles also sets how many places are
// filled and which slots a spin accepts.
constexpr int WheelSlots = m_DicLotteryRotateAngle_.size();
constexpr int RunUpDegrees = 2 * 360;
constexpr float SpinSeconds = 3;

// The result may be null, and both callers check for it.
const M_LuckyTurntableCFG* FindPrize(int slot)
{
    return FindRow(ExcelDataManager::ExcelM_LuckyTurntableCFGs(), slot);
}

void ShowPrize(const M_LuckyTurntableCFG& prize)
{
    // When all panels go, the player is leaving; a pop-up would be left over the login screen.
    if (UIPanelManager& panels = UIPanelManager::Instance(); !panels.IsClearing())
        panels.ShowRewards({{prize.ItemId, prize.ItemCount}}, {}, false);
}

} // namespace

void UIShop::InitLottery()
{
    for (int slot = 1; slot <= WheelSlots; ++slot)
    {
        const M_LuckyTurntableCFG* prize = FindPrize(slot);
        const M_ItemCFG* item = prize ? FindItem(prize->ItemId) : nullptr;
        const auto place = m_wheel->Find<Image>(Format("Item{0}", slot));
        // Set both ways on each call, so a place that was hidden for want of an item shows again
        // once it has one.
        place->GetNode().SetActive(item != nullptr);
        if (!item)
            continue;
        Utility::SetSprite(place, item->ImagePath);
        place->Find<Text>("Text")->SetText(Format("X{0}", prize->ItemCount));
    }
    StartLotteryTimer();
}

void UIShop::UpdateLotteryTimer()
{
    const LotteryInfo& info = DataManager::Instance().lotteryInfo;
    const bool isFree = info.FreeLotteryTimes > 0;
    // There are three states: free draws in hand show their number, none in hand but more to come
    // shows the clock, and neither shows the notice of the daily limit. With 2 free draws the
    // clock is hidden, though its countdown may still run.
    const bool countsDown = !isFree && info.HasFreeCount;
    m_Text_Free->GetNode().SetActive(!countsDown);
    m_Text_Free->SetText(isFree ? std::to_string(info.FreeLotteryTimes) : "今日已达上限");
    m_Text_LotteryTimer->GetNode().SetActive(countsDown);
    m_Text_LotteryTimer->SetText(_ClockText(info.RemainFreeTime));
    m_Btn_Start_->Find("Cost_Panel")->SetActive(!isFree);
    m_Btn_Start_->Find("Free_Panel")->SetActive(isFree);
}

void UIShop::StartLotteryTimer()
{
    UpdateLotteryTimer();
    CoLotteryTimer.Stop();
    // Both conditions matter, because the routine ends by adding a free draw: started with no time
    // left, it would add one at once.
    if (const LotteryInfo& info = DataManager::Instance().lotteryInfo; info.HasFreeCount && info.RemainFreeTime > 0)
        CoLotteryTimer = StartRoutine(LotteryTimer());
}

Routine UIShop::LotteryTimer()
{
    LotteryInfo& info = DataManager::Instance().lotteryInfo;
    while (info.RemainFreeTime > 0)
    {
        co_await Seconds{1};
        info.RemainFreeTime = std::max(info.RemainFreeTime - 1, 0.0f);
        m_Text_LotteryTimer->SetText(_ClockText(info.RemainFreeTime));
    }
    // The new draw shows at once, without waiting for the answer to the request that follows.
    AddSaturating(info.FreeLotteryTimes, 1);
    UpdateLotteryTimer();
    GetLotteryInfo();
}

void UIShop::_OnDraw()
{
    // A free draw is used before diamonds, and then the balance is not looked at.
    const bool isFree = DataManager::Instance().lotteryInfo.FreeLotteryTimes > 0;
    if (!isFree && !_HasDiamonds(DrawPrice))
        return;
    SendShopOp(ShopOp::Spin, isFree ? SpinKind::Free : SpinKind::Paid);
    // The button stays off until the spin ends or OnLotteryFailed gives it back, so a second press
    // cannot send another draw meanwhile.
    m_Btn_Start_->SetInteractable(false);
}

void UIShop::OnLotteryFailed()
{
    // If a wheel is still turning, the button stays off and the end of that spin turns it on.
    m_Btn_Start_->SetInteractable(!m_spin.IsActive());
}

void UIShop::StartLottery(int index)
{
    const M_LuckyTurntableCFG* prize = FindPrize(index);
    // The range is checked here because the slot is used below as an index into the angles.
    if (!prize || index < 1 || index > WheelSlots)
    {
        // The table may hold a prize that the wheel has no place for.
        if (prize)
            ShowPrize(*prize);
        return OnLotteryFailed();
    }

    // An earlier spin is completed before the next begins, so its prize is shown and its
    // _SetSpinning(false) comes before the new true.
    m_spin.Kill(true);
    _SetSpinning(true);
    // Slot 3 stands at 90 degrees; with two full turns on top the wheel is aimed at 810.
    const int curAngle = m_DicLotteryRotateAngle_[index - 1] + RunUpDegrees;
    m_spin = Tween::Rotate(m_wheel, Vec3(0, 0, curAngle), SpinSeconds).SetEase(Ease::InOutSine);
    // The callback keeps a pointer to the table's row, which must stay in place until the spin
    // ends.
    m_spin.OnComplete([this, prize] {
        ShowPrize(*prize);
        _SetSpinning(false);
    });
}

// Calls must come in pairs, true and then false: the false ends the presentation that the true
// began, and frees the tabs, the button and the currency bar.
void UIShop::_SetSpinning(bool spinning)
{
    for (const Ref<Toggle>& tab : {m_toggle_1, m_toggle_2, m_toggle_3})
        tab->SetEnabled(!spinning);
    m_Btn_Start_->SetInteractable(!spinning);
    // The prize is booked as the spin begins, and the balance would give it away.
    Tell(&UITop::SetFrozen, spinning);

    GameManager& game = GameManager::Instance();
    if (spinning)
        game.BeginPresentation();
    else
        game.EndPresentation();
    Log::Info("m_isAnimation:{0}", game.m_isAnimation);
}

} // namespace hexleap
