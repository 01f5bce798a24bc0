/*
 * Runs the shop's tabs on data that DataManager holds. Opening it hooks up the controls, asks the
 * server for the store, the gold shop and the turntable, and picks a tab. A tab comes into view
 * through its toggle: OnSwitchToggle sets the toggle, whose handler shows the tab unless something
 * is being presented. The methods that fill the shelves read DataManager, so a reply has to be
 * stored there before they are called.
 */
#include "lobby/UIShop.h"

#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/utility/Controls.h"
#include "lobby/OfferShelf.h"
#include "lobby/UIIndex.h"
#include "match/GameManager.h"
#include "online/handlers/Telling.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/Widgets.h"

#include <algorithm>
#include <cmath>

namespace hexleap
{
namespace
{

// An offer that the tables do not know is logged and left out.
template <class Row>
std::vector<Offer> ListOffers(DataTable<Row>& table, const DataManager::Stock& stock)
{
    std::vector<Offer> offers;
    for (const auto& [id, left] : stock)
    {
        // Two lookups must succeed, the offer's id in its own table and then the row's ItemId
        // among the items; without a row the second is not tried.
        const Row* row = FindRow(table, id);
        if (const M_ItemCFG* item = row ? FindItem(row->ItemId) : nullptr)
            offers.push_back({id, item, row->ItemCount, row->Price, left});
    }
    return offers;
}

int AdvertsWatched(AdType type)
{
    // A type without an entry counts as not watched yet, so it is looked for before it is read.
    const auto& counts = LocalPlayer().m_AdCount;
    return counts.contains(type) ? counts.at(type) : 0;
}

} // namespace

void UIShop::Init()
{
    m_PanelType = UIPanelType::Normal;
    m_Panel_Lottery_ = Find<CanvasGroup>("Shop_BG/Panel_Lottery");
    m_Panel_Shop_ = Find<CanvasGroup>("Shop_BG/Panel_Shop");
    m_Panel_GoldShop = Find<CanvasGroup>("Shop_BG/Panel_GoldShop");
    m_toggle_1 = Find<Toggle>("Menu/Toggle01");
    m_toggle_2 = Find<Toggle>("Menu/Toggle02");
    m_toggle_3 = Find<Toggle>("Menu/Toggle03");
    m_Text_LotteryTimer = m_Panel_Lottery_->Find<Text>("Img_Timer/Text_Timer");
    m_Text_GoldShopTimer = m_Panel_GoldShop->Find<Text>("Timer_Frame/Text_Timer");
    m_Text_Free = m_Panel_Lottery_->Find<Text>("Img_Timer/Text_Free");
    m_Btn_Close_ = Find<Button>("Btn_Close");
    m_Btn_Start_ = m_Panel_Lottery_->Find<Button>("Btn_Start");
    m_store = m_Panel_Shop_->GetComponent<OfferShelf>();
    m_goldShop = m_Panel_GoldShop->GetComponent<OfferShelf>();
    m_wheel = m_Panel_Lottery_->Find("Panel_Lottery");
    // Null matches none of the groups, so no tab shows until a toggle is chosen.
    _ShowTab(nullptr);
}

void UIShop::DoOpen(const PanelArgs& args)
{
    // This comes before OnSwitchToggle below, since it is the toggle's handler that brings the tab
    // into view.
    _AddClickEvent();
    GetShopInfo();
    GetGoldShopInfo();
    GetLotteryInfo();
    InitLottery();

    // No argument, or a number that names no tab, leads to the turntable: 3 opens the gold shop, 7
    // the turntable.
    const int tab = args.At<int>(0).value_or(TurntableTab);
    OnSwitchToggle(tab == StoreTab || tab == GoldShopTab ? tab : TurntableTab);

    m_Panel_Lottery_->Find("Img_LotterCount")->SetActive(Const::Get().ShowAD);
    m_Panel_GoldShop->Find("GoldBox")->SetActive(Const::Get().ShowAD);
}

void UIShop::DoClose()
{
    CoLotteryTimer.Stop();
    CoGoldShopTimer.Stop();
    // A spin that is cut short still owes its prize, and holds back the results of a match.
    m_spin.Kill(true);
}

void UIShop::_AddClickEvent()
{
    const auto onChosen = [this](const Ref<Toggle>& toggle, Callback<> action) {
        // A toggle that goes off also raises the event, so only the one that goes on acts.
        toggle->onValueChanged.Set(*this, [action = std::move(action)](bool on) {
            if (on && GameManager::Instance().m_isAnimation == 0)
                action();
        });
    };
    // The store asks for its stock anew each time its tab is chosen; the other two tabs send no
    // request here.
    onChosen(m_toggle_1, [this] {
        GetShopInfo();
        m_store->Deselect();
        _ShowTab(m_Panel_Shop_);
    });
    onChosen(m_toggle_2, [this] { _ShowTab(m_Panel_Lottery_); });
    onChosen(m_toggle_3, [this] {
        m_goldShop->Deselect();
        _ShowTab(m_Panel_GoldShop);
    });

    OnClick(m_Btn_Start_, [this] { _OnDraw(); });
    OnClick(m_Panel_GoldShop->Find<Button>("Btn_Flush"), [] {
        if (_HasDiamonds(GoldShopInfo::RefreshPrice))
            SendShopOp(ShopOp::GoldRefresh);
    });
    OnClick(m_Panel_GoldShop->Find<Button>("GoldBox/Btn_AD"),
            [] { _WatchAdvert(AdType::Ad_GoldBox, AdvertUse::GoldBox); });
    OnClick(m_Panel_Lottery_->Find<Button>("Img_LotterCount/Btn_AD"),
            [] { _WatchAdvert(AdType::Ad_ShopLottery, AdvertUse::Turntable); });
    OnClick(m_Btn_Close_, [this] { _OnClose(); });
}

void UIShop::OnSwitchToggle(int type)
{
    // During a spin the toggle would move without its tab.
    if (type >= StoreTab && type <= GoldShopTab && !m_spin.IsActive())
        std::array{m_toggle_1, m_toggle_2, m_toggle_3}[type - StoreTab]->SetOn(true);
}

void UIShop::_ShowTab(const Ref<CanvasGroup>& tab)
{
    for (const Ref<CanvasGroup>& group : {m_Panel_Shop_, m_Panel_Lottery_, m_Panel_GoldShop})
        Utility::SetCanvasGroupActive(group, group == tab);
    // Both shelves are told, since the tab that was in view before is not remembered.
    m_store->HideConfirm();
    m_goldShop->HideConfirm();
}

void UIShop::_OnClose()
{
    if (GameManager::Instance().m_isAnimation > 0)
        return;
    RemoveSelf();
    // This undoes the ShowChess(false) that UITop sends as it leads to the shop.
    if (UIPanelManager::Instance().CheckTopPanel())
        Tell(&UIIndex::ShowChess, true);
}

void UIShop::GetShopInfo()
{
    SendShopOp(ShopOp::Stock);
}

void UIShop::GetGoldShopInfo()
{
    SendShopOp(ShopOp::GoldShop);
}

void UIShop::GetLotteryInfo()
{
    SendShopOp(ShopOp::TurntableState);
}

bool UIShop::_HasDiamonds(int price)
{
    // The exact price is enough: with 20 diamonds a draw for 20 goes through, with 19 the notice
    // comes.
    const bool enough = LocalPlayer().m_iDiamond >= price;
    if (!enough)
        JumpNotice("钻石不足...");
    return enough;
}

void UIShop::_WatchAdvert(AdType type, AdvertUse::Value use)
{
    // With 14 counted the message still goes out; with 15 the notice comes instead.
    if (AdvertsWatched(type) >= AdvertsPerDay)
        JumpNotice("广告次数已达上限");
    else
        SendAdvertWatched(use);
}

std::string UIShop::_ClockText(float seconds)
{
    // Rounded to the nearest second, with a negative time taken as zero: 3725.4 becomes 3725 and
    // reads 01:02:05. Hours do not wrap at a day, so 90000 reads 25:00:00.
    const long long whole = std::llround(std::max(seconds, 0.0f));
    return Format("{0:00}:{1:00}:{2:00}", whole / 3600, whole % 3600 / 60, whole % 60);
}

void UIShop::InitShopStore()
{
    m_store->Fill(ListOffers(ExcelDataManager::ExcelM_ShopCFGs(), DataManager::Instance().m_ShopStore), ShopOp::Buy);
}

void UIShop::OnBuyItem(int index)
{
    m_store->HideConfirm();
    // Only this offer is redrawn, from the stock already booked; an id that is not in stock
    // changes nothing on the shelf.
    if (const DataManager::Stock& stock = DataManager::Instance().m_ShopStore; stock.contains(index))
        m_store->SetStock(index, stock.at(index));
}

void UIShop::InitGoldShop()
{
    m_goldShop->Fill(ListOffers(ExcelDataManager::ExcelM_GoldShopCFGs(), DataManager::Instance().m_GoldShopStore),
                     ShopOp::GoldBuy);
    StartGoldShopTimer();
}

void UIShop::OnGoldBuy(int /*index*/)
{
    // The whole shelf is filled again, whichever offer was bought, and the countdown starts again
    // with it.
    InitGoldShop();
}

void UIShop::OnReceiveGoldBox()
{
    UpdateGoldShopTimer();
}

void UIShop::UpdateGoldShopStore()
{
    // An alpha of 1 marks the tab in view. Otherwise nothing is done, and the countdown is not
    // restarted either.
    if (m_Panel_GoldShop->Alpha() == 1)
        InitGoldShop();
}

void UIShop::UpdateGoldShopTimer()
{
    m_Text_GoldShopTimer->SetText(_ClockText(DataManager::Instance().goldShopInfo.RemainFreeTime));
    // Clamped so that the rest stays within 0 and 15: 4 watched leave 11, 17 leave 0. The 15 in
    // the text must match AdvertsPerDay.
    const int left = AdvertsPerDay - std::clamp(AdvertsWatched(AdType::Ad_GoldBox), 0, AdvertsPerDay);
    m_Panel_GoldShop->Find<Text>("GoldBox/Btn_AD/Text")->SetText(Format("剩余次数{0}/15", left));
}

void UIShop::StartGoldShopTimer()
{
    UpdateGoldShopTimer();
    // Two routines would each take a second off the same time, so the old one stops first. With no
    // time left none is started, as it would go straight to its closing request.
    CoGoldShopTimer.Stop();
    if (DataManager::Instance().goldShopInfo.RemainFreeTime > 0)
        CoGoldShopTimer = StartRoutine(GoldShopTimer());
}

Routine UIShop::GoldShopTimer()
{
    // A reference, so each second is written back to DataManager and a restarted countdown goes on
    // from there. From 2.5 it runs to 1.5, 0.5 and 0, and then asks the server for the next state.
    float& remaining = DataManager::Instance().goldShopInfo.RemainFreeTime;
    while (remaining > 0)
    {
        co_await Seconds{1};
        remaining = std::max(remaining - 1, 0.0f);
        m_Text_GoldShopTimer->SetText(_ClockText(remaining));
    }
    GetGoldShopInfo();
}

} // namespace hexleap
