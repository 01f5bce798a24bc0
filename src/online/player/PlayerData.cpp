/*
 * Applies changes to one player's level, purse, bag, pieces and mails. AddItem sorts a reward by
 * its class: currency goes on to ChangeMoney, pieces are left to AddChess, and the rest goes
 * through ChangeBagCount, which UseItem shares. Money and item gains end in Announce, which tells
 * the listeners. ClearGameData tidies up after a match, while Reset empties the whole record
 * before a login fills it again.
 */
#include "online/player/PlayerData.h"

#include "engine/core/Console.h"
#include "framework/Const.h"
#include "framework/EventName.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/Currency.h"
#include "framework/kinds/ItemClass.h"
#include "framework/utility/TimeStamps.h"
#include "online/player/Saturate.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{
constexpr int BagStep = 5;
constexpr int BagLimit = 100;

bool IsDead(const MailData& mail, std::int64_t now)
{
    // An expired mail stays for as long as one of its rewards is not received; one without rewards
    // goes as soon as its time is reached.
    return mail.DeadTime <= now && std::all_of(mail.RewardList.begin(), mail.RewardList.end(),
                                               [](const auto& entry) { return entry.second.isReceived; });
}
} // namespace

int PlayerData::GetNeedExp() const
{
    const M_LevelCFG* level = ExcelDataManager::ExcelM_LevelCFGs().GetById(m_iLevel);
    return level ? level->ToNextLevelExp : -1;
}

int PlayerData::AddExp(int exp)
{
    // At the top level new experience is ignored and the old value stays.
    if (m_iLevel >= Const::Get().MaxLevel)
        return m_iExp;
    AddSaturating(m_iExp, exp);
    int need = GetNeedExp();
    // One gain can pass several levels. With 80 held, 150 gained and needs of 100 and then 120,
    // 230 falls to 130 and then to 10, two levels up. A need of 0 ends the loop, since any
    // experience would satisfy it.
    for (; need > 0 && m_iExp >= need; need = GetNeedExp())
    {
        m_iExp -= need;
        ++m_iLevel;
    }
    // A level without a row has nothing to count towards, so the remainder is dropped.
    if (need < 0)
        m_iExp = 0;
    return m_iExp;
}

void PlayerData::ChangeMoney(int itemID, std::int64_t count)
{
    const auto change = [&](int& purse, AttrType type) {
        AddSaturating(purse, count);
        Announce(type);
    };
    // An id that is none of the three currencies changes nothing and announces nothing.
    if (itemID == Currency::Coin)
        change(m_iCoin, AttrType::Coin);
    else if (itemID == Currency::Diamond)
        change(m_iDiamond, AttrType::Diamond);
    else if (itemID == Currency::DragonCoin)
        change(m_iDragonCoin, AttrType::DragonCoin);
}

void PlayerData::AddItem(int itemID, std::int64_t count)
{
    const M_ItemCFG* item = ExcelDataManager::ExcelM_ItemCFGs().GetById(itemID);
    if (!item)
        Console::Warning(Format("M_ItemCFG has no item {0}", itemID));
    else if (item->ItemMajorClass == ItemClass::Currency)
        ChangeMoney(itemID, count);
    else if (item->ItemMajorClass != ItemClass::Chess) // pieces come through AddChess
    {
        ChangeBagCount(itemID, count);
        Announce(AttrType::Item);
    }
}

void PlayerData::AddItems(const Rewards& rewardList)
{
    for (const auto& [itemID, count] : rewardList)
        AddItem(itemID, count);
}

void PlayerData::ChangeBagCount(int itemID, std::int64_t count)
{
    // The lookup creates an empty entry for a new item, which the next step fills. The reference
    // points into the map, so it must not be used after the erase below.
    std::shared_ptr<ItemData>& entry = m_ItemList[itemID];
    if (!entry)
        entry = std::make_shared<ItemData>(ItemData{itemID, 0});
    // The sum is made in 64 bits before it is capped: 9990 and 20 more give 9999. An item that
    // falls to 0 or below leaves the bag, so a listed item has a count of at least 1.
    entry->m_iItemCount = std::min(Saturate(entry->m_iItemCount + count), MaxItemCount);
    if (entry->m_iItemCount <= 0)
        m_ItemList.erase(itemID);
}

void PlayerData::UseItem(int itemID, int count)
{
    // The cool-down below starts whether or not the bag holds the item. The count is widened
    // before its sign is turned, because the lowest int has no positive counterpart.
    if (m_ItemList.contains(itemID))
        ChangeBagCount(itemID, -std::int64_t{count});
    if (const M_ItemFunctionCFG* function = ExcelDataManager::ExcelM_ItemFunctionCFGs().GetById(itemID))
        m_ItemCold[itemID] = function->CD;
    else
        Console::Warning(Format("M_ItemFunctionCFG has no item {0}", itemID));
}

void PlayerData::OnExpendBag()
{
    // From the first volume of 20, sixteen steps of 5 end exactly on the limit.
    if (m_iBagVolume < BagLimit)
        m_iBagVolume += BagStep;
}

void PlayerData::AddChess(int uuid)
{
    // A repeated union id is reported and the piece already held keeps its state.
    if (m_ChessList.contains(uuid))
        ReportOwnedTwice();
    else
        m_ChessList[uuid] = std::make_shared<ChessData>(ChessData::Owned(uuid));
}

void PlayerData::UpdateCheesList(const RecordList<ChessHeroInfo>& heroList, std::span<const int> paramList)
{
    m_ChessList.clear();
    for (const ChessHeroInfo& hero : heroList)
        m_ChessList[hero.heroid()] =
            std::make_shared<ChessData>(ChessData::Owned(hero.heroid(), hero.curlevel(), hero.curexp()));
    // The pairs come after the pieces because they look them up. They run (union id, slot), the
    // reverse of what Formation::Send writes, and an odd number at the end is ignored.
    for (; paramList.size() >= 2; paramList = paramList.subspan(2))
        if (const auto piece = m_ChessList.find(paramList[0]); piece != m_ChessList.end())
            piece->second->m_iSeqID = paramList[1];
        else
            Console::Warning(Format("A formation slot for piece {0}, which is not owned", paramList[0]));
}

bool PlayerData::CheckDeadMail()
{
    const std::int64_t now = Utility::GetNowStampSeconds();
    const std::size_t before = m_MailList.size();
    // Erasing gives back the next mail, so the loop steps on only past those it keeps. The end is
    // asked for anew each time because an erase moves it.
    for (auto mail = m_MailList.begin(); mail != m_MailList.end();)
        mail = IsDead(*mail->second, now) ? m_MailList.erase(mail) : std::next(mail);
    return m_MailList.size() < before;
}

void PlayerData::Announce(AttrType type) const
{
    // A fault in a screen must not leave a purchase half booked.
    Console::Guard("A listener", [&] { Messenger::Broadcast(EventName::OnPlayerAttrChange, m_iPlayerID, type); });
}

void PlayerData::ClearGameData()
{
    m_fRoundTime = 0;
    m_fThinkTime = 0;
    m_hasUseSkill = false;
    m_hasUseItem = false;
    m_iNotMoveCount = 0;
    m_ItemCold.clear();
    // The pieces stay owned, and the score, the seat and the team are left as they are.
    for (const auto& [unionId, chess] : m_ChessList)
        chess->Reset();
}

void PlayerData::Reset()
{
    // A re-login in the middle of a turn must not give the skill and the item back.
    PlayerData fresh;
    // Everything else returns to its default, the player id and the unanswered formations
    // included.
    fresh.m_hasUseSkill = m_hasUseSkill;
    fresh.m_hasUseItem = m_hasUseItem;
    *this = std::move(fresh);
}
} // namespace hexleap
