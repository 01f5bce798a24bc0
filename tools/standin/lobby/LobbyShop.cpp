/*
 * Answers the client's shop, wheel and advert requests from the account and the content tables. A
 * shop request first goes through Restock, so that monthly, six-hourly and timed renewals happen
 * when the client asks and need no timer here. Perform then picks the operation, whose handler
 * fills in the reply and returns the result code. Adverts arrive as a request of their own, which
 * skips Restock; they earn either coins or an advert spin that a later free spin uses up. The
 * account stores how often an offer was bought, and the stock left is worked out from that.
 */
#include "standin/lobby/Lobby.h"

#include "framework/kinds/Currency.h"
#include "standin/Wire.h"

namespace hexleap::standin
{

namespace
{
// The client knows these three by heart.
constexpr int SpinDiamonds = 20;
constexpr int RestockDiamonds = 20;
// Counted apart for the two uses, so a player can watch 15 for the wheel and another 15 for gold
// boxes.
constexpr int AdvertsPerDay = 15;

constexpr int TimedSpinsPerDay = 3;
constexpr int SecondsBetweenTimedSpins = 10 * 60;
constexpr int SecondsBetweenAdverts = 3;
constexpr int SecondsBetweenRestocks = 6 * 60 * 60;

// An offer without an entry has not been bought in this period and has its full stock. The clamp
// keeps a stored count above the limit from giving a negative stock: with a limit of 5 and 7 on
// record, 5 - 5 leaves 0, which Buy takes as sold out.
template <class Offer>
int Stock(const Offer& offer, const Purchases& purchases)
{
    const auto bought = purchases.find(offer.ID);
    return offer.MaxBuyCount - (bought == purchases.end() ? 0 : std::clamp(bought->second, 0, offer.MaxBuyCount));
}

template <class Offer>
int ListStock(const Content::Rows<Offer>& offers, const Purchases& purchases, packetw2c_shop_turnable_rep& reply)
{
    for (const auto& [id, offer] : offers)
    {
        ShopInfo& entry = *reply.add_shoplist();
        entry.set_shopid(id);
        entry.set_store(Stock(offer, purchases));
    }
    return e_rmt_success;
}
} // namespace

packetw2c_shop_turnable_rep Lobby::Answer(const packetc2w_shop_turnable_req& request)
{
    // Has to come before Perform, or the request would be judged by the purchases of a period that
    // is already over.
    Restock();
    packetw2c_shop_turnable_rep reply;
    reply.set_optype(request.optype());
    // Echoed before Perform runs, because some operations, such as the two shop and wheel
    // descriptions, put their own value here.
    reply.set_param(request.param());
    reply.set_result(Perform(request, reply));
    return reply;
}

void Lobby::Restock()
{
    // Tests for a different month, not a later one, so a clock that was set back clears the
    // purchases too.
    if (m_account.storeMonth != m_clock.Month())
    {
        m_account.storeMonth = m_clock.Month();
        m_account.storePurchases.clear();
    }
    // However long the player was away, this restocks once, since the next time is counted from
    // now and not from the time that was missed.
    if (m_clock.Stamp() >= m_account.goldShopRestocks)
        RestockGoldShop();
    // At most one timed spin is held at a time. The wait for the next starts when the held one is
    // used, in Spin, so spins do not pile up during an absence.
    if (!m_account.hasTimedSpin && m_account.today.timedSpinsGiven < TimedSpinsPerDay &&
        m_clock.Stamp() >= m_account.nextTimedSpin)
    {
        m_account.hasTimedSpin = true;
        ++m_account.today.timedSpinsGiven;
    }
}

// Shared by the free renewal and the one paid with diamonds; a paid one therefore also starts the
// six hours afresh.
void Lobby::RestockGoldShop()
{
    m_account.goldShopRestocks = m_clock.Stamp() + SecondsBetweenRestocks;
    m_account.goldShopPurchases.clear();
}

template <class Offer>
int Lobby::Buy(const Offer* offer, Purchases& purchases, int currency, packetw2c_shop_turnable_rep& reply)
{
    // FindRow's null for an unknown id ends here. Taking the price is the last of the checks, so a
    // purchase refused for stock or room has cost nothing.
    if (!offer)
        return e_rmt_not_find_shop;
    if (Stock(*offer, purchases) == 0)
        return e_rmt_store_not_enough;
    if (!m_account.HasRoomFor(m_content, offer->ItemId, offer->ItemCount))
        return e_rmt_bag_full;
    if (!m_account.Take(currency, offer->Price))
        return currency == Currency::Coin ? e_rmt_gold_not_enough : e_rmt_item_not_enough;
    // The first purchase of an offer creates its entry at zero, then counts it.
    ++purchases[offer->ID];
    reply.set_param2(m_account.Give(m_content, offer->ItemId, offer->ItemCount));
    return e_rmt_success;
}

int Lobby::Perform(const packetc2w_shop_turnable_req& request, packetw2c_shop_turnable_rep& reply)
{
    switch (request.optype())
    {
    case ShopOp::Stock:
        return ListStock(m_content.store, m_account.storePurchases, reply);
    case ShopOp::Buy:
        return Buy(FindRow(m_content.store, request.param()), m_account.storePurchases, Currency::DragonCoin, reply);
    case ShopOp::TurntableState:
        reply.set_param(m_account.today.wheelAdverts);
        return DescribeWheel(reply);
    case ShopOp::Spin:
        return Spin(request.param(), reply);
    case ShopOp::GoldShop:
        return DescribeGoldShop(reply);
    case ShopOp::GoldBuy:
        return Buy(FindRow(m_content.goldShop, request.param()), m_account.goldShopPurchases, Currency::Coin, reply);
    case ShopOp::GoldRefresh:
        if (!m_account.Take(Currency::Diamond, RestockDiamonds))
            return e_rmt_diamond_not_enough;
        RestockGoldShop();
        return DescribeGoldShop(reply);
    default:
        return e_rmt_not_open_function;
    }
}

// A free spin uses the timed spin before an advert spin, because the ten minutes until the next
// timed one start only once the held one is gone. With both kinds used up the answer is that the
// wheel is still cooling down.
int Lobby::Spin(int kind, packetw2c_shop_turnable_rep& reply)
{
    if (kind == SpinKind::Paid)
    {
        if (!m_account.Take(Currency::Diamond, SpinDiamonds))
            return e_rmt_diamond_not_enough;
        reply.set_param2(SpinDiamonds);
    }
    else if (kind != SpinKind::Free)
        return e_rmt_format_invalid;
    else if (m_account.hasTimedSpin)
    {
        m_account.hasTimedSpin = false;
        m_account.nextTimedSpin = m_clock.Stamp() + SecondsBetweenTimedSpins;
    }
    else if (m_account.advertSpins > 0)
        --m_account.advertSpins;
    else
        return e_rmt_cding;

    const M_LuckyTurntableCFG& prize = m_random.PickWeighted(m_content.wheel);
    m_account.Give(m_content, prize.ItemId, prize.ItemCount);
    reply.set_param3(prize.ID);
    // Only a free spin changes the counts shown beside the wheel, so only it describes them again.
    // After a paid spin DescribeWheel would overwrite the price in param2.
    return kind == SpinKind::Free ? DescribeWheel(reply) : int{e_rmt_success};
}

int Lobby::DescribeWheel(packetw2c_shop_turnable_rep& reply) const
{
    const bool moreToday = m_account.today.timedSpinsGiven < TimedSpinsPerDay;
    // The held timed spin counts as one: two advert spins and a timed one make 3.
    reply.set_freelotterycount(m_account.advertSpins + m_account.hasTimedSpin);
    reply.set_param2(moreToday);
    // A wait is reported only while one is running. Restock has handed out a spin that was due, so
    // one still missing here has its time ahead; right after a free spin that is 600 seconds.
    if (moreToday && !m_account.hasTimedSpin)
        reply.set_remainfreetime(m_account.nextTimedSpin - m_clock.Stamp());
    return e_rmt_success;
}

int Lobby::DescribeGoldShop(packetw2c_shop_turnable_rep& reply) const
{
    reply.set_param(m_account.goldShopRestocks - m_clock.Stamp());
    reply.set_param2(m_account.today.goldBoxAdverts);
    return ListStock(m_content.goldShop, m_account.goldShopPurchases, reply);
}

packetw2c_see_adv_rep Lobby::Answer(const packetc2w_see_adv_req& request)
{
    packetw2c_see_adv_rep reply;
    reply.set_optype(request.optype());
    reply.set_use(request.use());
    reply.set_result(request.optype() == AdvertOp::Watched ? WatchAdvert(request.use(), reply)
                                                           : int{e_rmt_not_open_function});
    return reply;
}

// The two uses have separate daily counts but share one wait, so an advert for the wheel also
// delays the next one for a gold box.
int Lobby::WatchAdvert(int use, packetw2c_see_adv_rep& reply)
{
    if (use != AdvertUse::Turntable && use != AdvertUse::GoldBox)
        return e_rmt_format_invalid;
    // A reference, so that the increment below reaches the counter in the account.
    int& watched = use == AdvertUse::Turntable ? m_account.today.wheelAdverts : m_account.today.goldBoxAdverts;
    if (watched >= AdvertsPerDay)
        return e_rmt_beyond_limit;
    if (m_clock.Stamp() < m_account.nextAdvert)
        return ResultCode::AdvertTooOften;

    ++watched;
    m_account.nextAdvert = m_clock.Stamp() + SecondsBetweenAdverts;
    if (use == AdvertUse::Turntable)
        ++m_account.advertSpins;
    else
    {
        const M_AdvGoldBoxCFG& box = m_random.PickWeighted(m_content.goldBoxes);
        // The amount is written to the reply and read back from it for the account, so that what
        // is shown and what is paid cannot differ.
        reply.set_param(m_random.Between(box.GoldMin, box.GoldMax));
        m_account.Give(m_content, Currency::Coin, reply.param());
    }
    return e_rmt_success;
}

} // namespace hexleap::standin
