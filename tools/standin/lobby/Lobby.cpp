/*
 * Carries out what a player does between matches: logging in, managing the bag, dragons and
 * formation, signing in daily and redeeming codes. An Answer method builds the reply and, for
 * actor and bag requests, stores the result code that the operation returns. Operations make their
 * checks first and change the account last, so that a refusal costs the player nothing. Rewards
 * from sign-ins and codes share GiveRewards, which also lists in the reply what was given.
 */
#include "standin/lobby/Lobby.h"

#include "framework/kinds/Currency.h"
#include "framework/kinds/ItemClass.h"
#include "standin/Names.h"
#include "standin/Wire.h"
#include "standin/match/Piece.h"

#include <strings.h>

namespace hexleap::standin
{

namespace
{
// The number of cells that one expansion adds.
constexpr int BagRow = 5;
constexpr std::size_t MaxNickNameLength = 8;
} // namespace

Lobby::Lobby(const Content& content, const Clock& clock, Random& random, const AccountStore& accounts, Account& account)
    : m_content(content), m_clock(clock), m_random(random), m_accounts(accounts), m_account(account)
{
    // Since a Lobby is made for each request, the first request of a new day resets the daily
    // state here. A finished sign-in round also starts over only now, not on the day it was
    // completed: with seven rows, a daysSigned of 7 becomes 0 on the next day and day 1 opens
    // again.
    if (account.today.day == clock.Day())
        return;
    account.today = {clock.Day()};
    if (account.daysSigned >= std::ssize(content.signIn))
        account.daysSigned = 0;
}

packetw2c_ask_login_result Lobby::Answer(const packetc2w_ask_login&)
{
    packetw2c_ask_login_result reply;
    msg_account_info& info = *reply.mutable_account_info();
    info.set_playerid(m_account.playerId);
    info.set_nickname(m_account.nickName);
    info.set_headicon(m_account.avatar);
    info.set_gamelevel(m_account.level);
    info.set_playerexp(m_account.exp);
    info.set_gold(m_account.Count(Currency::Coin));
    info.set_diamond(m_account.Count(Currency::Diamond));
    info.set_dragon(m_account.Count(Currency::DragonCoin));
    info.set_bagcellcapacity(m_account.bagVolume);
    info.set_newguildstep(m_account.tutorialDone);
    info.set_servertime(m_clock.Stamp());
    info.mutable_grade()->mutable_gradematch()->set_gamecount(m_account.games);
    info.mutable_grade()->mutable_gradematch()->set_wincount(m_account.wins);
    // Touching the sub-message marks it as present, though it stays empty.
    info.mutable_grade()->mutable_graderank();

    for (const auto& [item, count] : m_account.items)
    {
        // Currencies are left out of the bag list because their amounts have fields of their own
        // above.
        if (m_content.ClassOf(item) == ItemClass::Currency)
            continue;
        ItemInfo& stack = *info.add_bagitems();
        stack.set_itemid(item);
        stack.set_count(count);
    }
    for (const int dragon : m_account.dragons)
        Piece::Dragon(m_content, dragon).Describe(*info.add_herolist());
    // Before the tutorial is done the loop does not run at all, and the client gets no formation.
    for (int slot = 1; m_account.tutorialDone && slot <= FormationSize; ++slot)
    {
        PositionHero& place = *info.add_heropos();
        place.set_heroid(m_account.formation[slot - 1]);
        place.set_pos(slot);
    }
    return reply;
}

packetw2c_actor_rep Lobby::Answer(const packetc2w_actor_req& request)
{
    packetw2c_actor_rep reply;
    reply.set_optype(request.optype());
    reply.set_param(request.param());
    reply.set_param2(request.param2());
    reply.set_result(Perform(request, reply));
    // This is the name now in force, so a refused rename sends back the old one.
    if (request.optype() == ActorOp::Rename)
        reply.set_str(m_account.nickName);
    return reply;
}

int Lobby::Perform(const packetc2w_actor_req& request, packetw2c_actor_rep& reply)
{
    switch (request.optype())
    {
    case ActorOp::SaveFormation:
        return SaveFormation(request);
    case ActorOp::ExpandBag:
        return ExpandBag();
    case ActorOp::SignIn:
        return SignIn(request.param(), reply);
    case ActorOp::Sell:
        return Sell(request.param(), request.param2());
    case ActorOp::Rename:
        return Rename(request.str());
    case ActorOp::ChangeHead:
        return ChangeAvatar(request.param());
    case ActorOp::GuideStep:
        return ReportTutorialStep(request.param(), reply);
    case ActorOp::GiftCode:
        return RedeemCode(request.str(), reply);
    case ActorOp::SignState:
        return ListSignIns(reply);
    default:
        return e_rmt_not_open_function;
    }
}

int Lobby::SaveFormation(const packetc2w_actor_req& request)
{
    // The list holds pairs of slot and dragon, so a formation of 4 takes 8 numbers. With the
    // checks below against a repeated slot or dragon, four accepted pairs fill every slot.
    if (request.paramlist_size() != 2 * FormationSize)
        return e_rmt_format_invalid;
    // Built aside, so that a bad pair halfway leaves the saved formation as it was. A 0 marks a
    // slot that is still free.
    std::array<int, FormationSize> formation{};
    for (int i = 0; i < request.paramlist_size(); i += 2)
    {
        const int slot = request.paramlist(i);
        const int dragon = request.paramlist(i + 1);
        if (std::ranges::count(m_account.dragons, dragon) == 0)
            return e_rmt_not_find_hero;
        if (slot < 1 || slot > FormationSize || formation[slot - 1] != 0 || std::ranges::count(formation, dragon) > 0)
            return e_rmt_format_invalid;
        formation[slot - 1] = dragon;
    }
    m_account.formation = formation;
    return e_rmt_success;
}

int Lobby::ExpandBag()
{
    // The limit is tested before Take, so that a player at the limit does not pay.
    if (m_account.bagVolume >= m_content.Value(Rule::MaxBagVolume))
        return e_rmt_beyond_limit;
    if (!m_account.Take(Currency::Coin, m_content.Value(Rule::ExpendBagCost)))
        return e_rmt_gold_not_enough;
    m_account.bagVolume += BagRow;
    return e_rmt_success;
}

int Lobby::SignIn(int day, packetw2c_actor_rep& reply)
{
    const M_SevenDaySignCFG* row = FindRow(m_content.signIn, day);
    if (row && day <= m_account.daysSigned)
        return e_rmt_has_receive_reward;
    // Only the day after the last signed one is open, and only once per calendar day: with
    // daysSigned at 3, day 4 succeeds, day 3 counts as already received and day 5 is refused.
    if (!row || m_account.today.signedIn || day - 1 != m_account.daysSigned)
        return e_rmt_activity_not_satisfy_cond;
    const int result = GiveRewards(row->ItemList, reply);
    // The day is booked only once the rewards are given, so a player with a full bag can make room
    // and try again.
    if (result == e_rmt_success)
    {
        m_account.daysSigned = day;
        m_account.today.signedIn = true;
    }
    return result;
}

int Lobby::ListSignIns(packetw2c_actor_rep& reply) const
{
    for (const auto& [day, row] : m_content.signIn)
    {
        const bool isSigned = day <= m_account.daysSigned;
        // Lists the signed days and the one that can be signed now, as pairs of day and flag. With
        // daysSigned at 2 and today still open, the list is 1,1, 2,1, 3,0; once day 3 is signed,
        // it is 1,1, 2,1, 3,1.
        if (isSigned || (day - 1 == m_account.daysSigned && !m_account.today.signedIn))
        {
            reply.add_paramlist(day);
            reply.add_paramlist(isSigned);
        }
    }
    return e_rmt_success;
}

int Lobby::Sell(int item, int count)
{
    const M_ItemCFG* row = FindRow(m_content.items, item);
    // A count below 1 must not get as far as the price, where it would turn into a negative
    // payment.
    if (!row || row->ItemMajorClass == ItemClass::Currency || count < 1)
        return e_rmt_format_invalid;
    if (!m_account.Take(item, count))
        return e_rmt_item_not_enough;
    m_account.Give(m_content, Currency::Coin, row->GoldValue * count);
    return e_rmt_success;
}

int Lobby::Rename(const std::string& name)
{
    // This check must come first, because NameLength needs valid UTF-8. The limit is in
    // characters, not bytes: eight Chinese characters take 24 bytes and still fit.
    if (!IsPlainName(name))
        return e_rmt_error_nickname;
    if (NameLength(name) > MaxNickNameLength)
        return e_rmt_length_beyond_range;
    if (m_accounts.IsNickNameTaken(name))
        return e_rmt_same_nickname;
    // Payment is the last check, so a name refused above costs no diamonds.
    if (!m_account.Take(Currency::Diamond, m_content.Value(Rule::ChangeNameCost)))
        return e_rmt_diamond_not_enough;
    m_account.nickName = name;
    return e_rmt_success;
}

int Lobby::ChangeAvatar(int avatar)
{
    if (m_content.ClassOf(avatar) != ItemClass::Avatar || m_account.Count(avatar) == 0)
        return e_rmt_item_not_enough;
    m_account.avatar = avatar;
    return e_rmt_success;
}

int Lobby::ReportTutorialStep(int step, packetw2c_actor_rep& reply)
{
    // Other steps are merely acknowledged; nothing about them is stored.
    if (step != GuideGiftStep)
        return e_rmt_success;
    if (m_account.tutorialDone)
        return e_rmt_has_receive_reward;
    if (!m_account.tutorialWon)
        return e_rmt_activity_not_satisfy_cond;

    m_account.FinishTutorial(m_content);
    for (int slot = 1; slot <= FormationSize; ++slot)
    {
        const int dragon = m_account.formation[slot - 1];
        Piece::Dragon(m_content, dragon).Describe(*reply.add_herolist());
        // The pairs run dragon, then slot, the reverse of the order that SaveFormation reads.
        reply.add_paramlist(dragon);
        reply.add_paramlist(slot);
    }
    return e_rmt_success;
}

int Lobby::RedeemCode(const std::string& code, packetw2c_actor_rep& reply)
{
    for (const auto& [id, gift] : m_content.giftCodes)
    {
        // Case does not matter. The first row that matches decides the result, even if a later one
        // has the same name.
        if (strcasecmp(gift.GiftName.c_str(), code.c_str()) != 0)
            continue;
        if (m_account.giftCodesUsed.contains(id))
            return e_rmt_has_used_cdkey;
        const int result = GiveRewards(gift.Item, reply);
        // A code refused for a full bag stays unused and can be entered again.
        if (result == e_rmt_success)
            m_account.giftCodesUsed.insert(id);
        return result;
    }
    return e_rmt_not_find_cdkey;
}

int Lobby::GiveRewards(const std::vector<int>& itemsAndCounts, packetw2c_actor_rep& reply)
{
    // The list alternates item and count, and an odd number at the end is ignored. This pass only
    // checks, so that one reward without room stops them all before anything is given.
    for (std::size_t i = 0; i + 1 < itemsAndCounts.size(); i += 2)
    {
        if (!m_account.HasRoomFor(m_content, itemsAndCounts[i], itemsAndCounts[i + 1]))
            return e_rmt_bag_full;
    }
    for (std::size_t i = 0; i + 1 < itemsAndCounts.size(); i += 2)
    {
        const int item = itemsAndCounts[i];
        const int count = itemsAndCounts[i + 1];
        const int dragon = m_account.Give(m_content, item, count);
        // Three numbers go out per reward: id, count and class. For a dragon the id is the one
        // that Give returned, while the class is still looked up by the item.
        reply.add_paramlist(dragon != 0 ? dragon : item);
        reply.add_paramlist(count);
        reply.add_paramlist(m_content.ClassOf(item));
    }
    return e_rmt_success;
}

packetw2c_bag_item_use_rep Lobby::Answer(const packetc2w_bag_item_use_req& request)
{
    packetw2c_bag_item_use_rep reply;
    reply.set_itemid(request.itemid());
    reply.set_result(OpenItem(request.itemid(), reply));
    return reply;
}

int Lobby::OpenItem(int item, packetw2c_bag_item_use_rep& reply)
{
    if (m_account.Count(item) == 0)
        return e_rmt_item_not_enough;
    const M_ItemUseCFG* use = FindRow(m_content.bagItems, item);
    // At least one pair is needed, or the draw below would get an upper end of -1.
    if (!use || use->Param.size() < 2)
        return m_content.ClassOf(item) == ItemClass::MatchItem ? e_rmt_is_game_item : e_rmt_fail;

    // Each pair of prize and count is equally likely. Six numbers make three pairs: Between gives
    // 0 to 2, and doubling that gives the index 0, 2 or 4 of the prize.
    const int drawn = 2 * m_random.Between(0, static_cast<int>(use->Param.size()) / 2 - 1);
    const int prize = use->Param[drawn];
    const int count = use->Param[drawn + 1];
    // Checked before the item is used up, so a refusal leaves it in the bag. The draw is spent all
    // the same, so the next try may bring another prize.
    if (!m_account.HasRoomFor(m_content, prize, count))
        return e_rmt_bag_full;

    m_account.Take(item, 1);
    const int dragon = m_account.Give(m_content, prize, count);
    ItemInfo& result = *reply.mutable_resitem();
    result.set_itemid(dragon != 0 ? dragon : prize);
    result.set_count(count);
    result.set_itemtype(m_content.ClassOf(prize));
    return e_rmt_success;
}

} // namespace hexleap::standin
