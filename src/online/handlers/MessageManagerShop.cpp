// The replies that concern the store, the turntable, the gold shop and their adverts.

#include "online/handlers/MessageManager.h"

#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/kinds/Currency.h"
#include "lobby/UIShop.h"
#include "online/handlers/Telling.h"
#include "online/player/DataManager.h"
#include "online/player/Saturate.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{
using Reply = packetw2c_shop_turnable_rep;

// Clearing first drops the offers that the reply no longer lists. If an ID comes twice, the later
// entry counts.
void Refill(DataManager::Stock& stock, const Reply& reply)
{
    stock.clear();
    for (const ShopInfo& offer : reply.shoplist())
        stock[offer.shopid()] = offer.store();
}

// False when the table has no such offer.
template <class Row>
bool BookPurchase(DataTable<Row>& offers, int id, DataManager::Stock& stock, int currency)
{
    // The row is looked up before anything is booked, so an unknown ID changes neither stock,
    // items nor money.
    const Row* offer = FindRow(offers, id);
    if (!offer)
        return false;
    // The test keeps operator[] from creating an entry for an offer without a stock count. Where
    // there is one, 5 left becomes 4.
    if (stock.contains(id))
        AddSaturating(stock[id], -1);
    LocalPlayer().OnReceiveItems({{offer->ItemId, offer->ItemCount}});
    // The price is widened to 64 bits before the minus sign is applied, so the negation cannot
    // overflow a narrower type. A price of 300 is booked as -300.
    LocalPlayer().ChangeMoney(currency, -std::int64_t{offer->Price});
    return true;
}

void OnStock(const Reply& reply)
{
    Console::Info("更新商品库存信息");
    DataManager::Stock& stock = DataManager::Instance().m_ShopStore;
    Refill(stock, reply);
    for (const auto& [id, left] : stock)
        Console::Info(Format("商品:{0} 库存:{1}", id, left));
    Tell(&UIShop::InitShopStore);
}

void OnBought(const Reply& reply)
{
    // A non-zero param2 is a chess to add. It is booked apart from the offer itself, whose ID is
    // in param.
    if (reply.param2() != 0)
        LocalPlayer().AddChess(reply.param2());
    if (BookPurchase(ExcelDataManager::ExcelM_ShopCFGs(), reply.param(), DataManager::Instance().m_ShopStore,
                     Currency::DragonCoin))
        Tell(&UIShop::OnBuyItem, reply.param());
}

void OnGoldBought(int id)
{
    if (BookPurchase(ExcelDataManager::ExcelM_GoldShopCFGs(), id, DataManager::Instance().m_GoldShopStore,
                     Currency::Coin))
        Tell(&UIShop::OnGoldBuy, id);
}

// Serves both the plain listing and the paid refresh. The caller books what differs between them,
// the advert count or the fee, before calling.
void OnGoldShop(const Reply& reply)
{
    DataManager& data = DataManager::Instance();
    Refill(data.m_GoldShopStore, reply);
    data.goldShopInfo.RemainFreeTime = static_cast<float>(reply.param());
    Tell(&UIShop::InitGoldShop);
}

// Replaces all three lottery fields at once, so the count must be passed in even when only the
// time has changed.
void SetFreeSpins(int count, const Reply& reply)
{
    DataManager::Instance().lotteryInfo = {count, static_cast<float>(reply.remainfreetime()), reply.param2() == 1};
    Tell(&UIShop::StartLotteryTimer);
}

void OnTurntableState(const Reply& reply)
{
    Console::Info("更新转盘信息");
    Console::Info(Format("转盘免费倒计时剩余:{0}", reply.remainfreetime()));
    Console::Info(reply.param2() == 1 ? "转盘今日有免费次数" : "转盘今日无免费次数");
    LocalPlayer().m_AdCount[AdType::Ad_ShopLottery] = reply.param();
    SetFreeSpins(reply.freelotterycount(), reply);
}

void OnSpun(const Reply& reply)
{
    // The kind of spin decides how param2 is read: for a free spin it is the flag that
    // SetFreeSpins compares with 1, for a paid one the price in diamonds. A free spin takes the
    // count from 3 to 2.
    if (reply.param() == SpinKind::Free)
        SetFreeSpins(Saturate(std::int64_t{DataManager::Instance().lotteryInfo.FreeLotteryTimes} - 1), reply);
    else
        LocalPlayer().ChangeMoney(Currency::Diamond, -std::int64_t{reply.param2()});

    // The spin has been booked by now, and param3 names the prize row. The early return for an
    // unknown row still tells the shop, which would otherwise hear nothing of the result.
    const M_LuckyTurntableCFG* prize = FindRow(ExcelDataManager::ExcelM_LuckyTurntableCFGs(), reply.param3());
    if (!prize)
        return Tell(&UIShop::OnLotteryFailed);
    // With the shop closed no wheel will show the prize, so it goes through OnReceiveItems instead
    // of the plain AddItem used below.
    if (!IsOpen<UIShop>())
        return LocalPlayer().OnReceiveItems({{prize->ItemId, prize->ItemCount}});
    // The shop shows the pop-up when its wheel stops. The prize is booked now, in case the shop is gone by then.
    Tell(&UIShop::StartLottery, reply.param3());
    LocalPlayer().AddItem(prize->ItemId, prize->ItemCount);
}

void OnAdvertGranted(const packetw2c_see_adv_rep& reply)
{
    PlayerData& player = LocalPlayer();
    if (reply.use() == AdvertUse::GoldBox)
    {
        AddSaturating(player.m_AdCount[AdType::Ad_GoldBox], 1);
        Tell(&UIShop::OnReceiveGoldBox);
        player.OnReceiveItems({{Currency::Coin, reply.param()}});
    }
    else if (reply.use() == AdvertUse::Turntable)
    {
        AddSaturating(player.m_AdCount[AdType::Ad_ShopLottery], 1);
        // The advert adds one free spin to the local count without waiting for a new turntable
        // state from the server.
        AddSaturating(DataManager::Instance().lotteryInfo.FreeLotteryTimes, 1);
        Tell(&UIShop::StartLotteryTimer);
    }
}
} // namespace

void MessageManager::OnMessage_ShopNotify(const Reply& reply)
{
    // The shop has to hear of a refused spin as well as the player, and nothing is booked for any
    // refused operation.
    if (ReportError(reply.result()))
    {
        if (reply.optype() == ShopOp::Spin)
            Tell(&UIShop::OnLotteryFailed);
        return;
    }
    switch (reply.optype())
    {
    case ShopOp::Stock:
        OnStock(reply);
        break;
    case ShopOp::Buy:
        OnBought(reply);
        break;
    case ShopOp::TurntableState:
        OnTurntableState(reply);
        break;
    case ShopOp::Spin:
        OnSpun(reply);
        break;
    case ShopOp::GoldShop:
        // For this operation param2 is the number of gold box adverts watched. GoldRefresh leaves
        // that count alone.
        LocalPlayer().m_AdCount[AdType::Ad_GoldBox] = reply.param2();
        OnGoldShop(reply);
        break;
    case ShopOp::GoldBuy:
        OnGoldBought(reply.param());
        break;
    case ShopOp::GoldRefresh:
        // The refresh fee is taken only here, after the error check, so a refused refresh costs
        // nothing.
        LocalPlayer().AddItem(Currency::Diamond, -GoldShopInfo::RefreshPrice);
        OnGoldShop(reply);
        break;
    default:
        break;
    }
}

void MessageManager::OnMessage_WatchAD(const packetw2c_see_adv_rep& reply)
{
    if (reply.optype() != AdvertOp::Watched)
        return;
    // Of the failures, only too frequent watching gets a notice. Any other result passes without a
    // word.
    if (reply.result() == ResultCode::Success)
        OnAdvertGranted(reply);
    else if (reply.result() == ResultCode::AdvertTooOften)
        JumpNotice("广告观看过于频繁");
}
} // namespace hexleap
