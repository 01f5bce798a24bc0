/*
 * Applies the game's rules to one player's record: what is held, the tutorial, match results and
 * mail. Currencies and bag items are counts by item id, while a dragon is a union id made of its
 * kind and a serial number. Give caps the counts and picks the serials, and Take removes counted
 * items. Changes are made in memory only, so saving is left to the caller.
 */
#include "standin/Account.h"

#include "framework/kinds/Currency.h"
#include "framework/kinds/ItemClass.h"
#include "online/protocol/Operations.h"

#include <cstdint>
#include <limits>

namespace hexleap::standin
{

namespace
{
constexpr int MaxStack = 9999;
// The whole collection has to fit into the one frame that answers a login.
constexpr std::size_t MaxDragons = 400;
constexpr int MailLifetime = 30 * 24 * 60 * 60;
// The first serial number of each kind is kept for the tutorial's gift.
constexpr int GiftSerial = 1;

int Limit(const Content& content, int item)
{
    return content.ClassOf(item) == ItemClass::Currency ? std::numeric_limits<int>::max() : MaxStack;
}
} // namespace

Account Account::New(const Content& content, int playerId, int now)
{
    Account account;
    account.playerId = playerId;
    account.nickName = "龙骑士" + std::to_string(playerId);
    account.avatar = content.Value(Rule::FirstAvatar);
    account.bagVolume = content.Value(Rule::FirstBagVolume);
    account.Give(content, Currency::Coin, content.Value(Rule::FirstCoins));
    account.Give(content, Currency::Diamond, content.Value(Rule::FirstDiamonds));
    account.Give(content, Currency::DragonCoin, content.Value(Rule::FirstDragonCoins));
    account.Give(content, account.avatar, 1);

    // Attachments stay in the mail for now; they are not added to the bag here.
    account.SendMail("欢迎来到龙岛",
                     "新来的龙骑士，你好！赤焰龙听说你要来，吵着要加入你的队伍。去图鉴里把它编入阵容吧。",
                     {{Currency::Coin, 300}, {104, 1}}, now);
    account.SendMail("出征补给", "这些道具能在关键时刻扭转战局。对战中长按道具，就能看到它的用法。",
                     {{10000, 2}, {10001, 2}, {10003, 1}, {10006, 1}}, now);
    account.SendMail("老骑士的忠告", "别让任何一条龙掉队：同伴就是最好的跳板。每天记得来签到，再转一转幸运转盘。", {},
                     now);
    return account;
}

std::array<int, FormationSize> Account::FirstFormation(const Content& content)
{
    std::array<int, FormationSize> formation{};
    for (int slot = 1; slot <= FormationSize; ++slot)
        formation[slot - 1] = content.firstFormation.at(slot).ChessCFGID * UnionIdsPerKind + GiftSerial;
    return formation;
}

int Account::Count(int item) const
{
    const auto held = items.find(item);
    return held == items.end() ? 0 : held->second;
}

// A dragon needs one free place, whatever the count. For other items the sum is made in 64 bits,
// since a currency near its limit would overflow an int.
bool Account::HasRoomFor(const Content& content, int item, int count) const
{
    if (content.ClassOf(item) == ItemClass::Chess)
        return dragons.size() < MaxDragons;
    return std::int64_t{Count(item)} + count <= Limit(content, item);
}

int Account::Give(const Content& content, int item, int count)
{
    if (content.ClassOf(item) != ItemClass::Chess)
    {
        // What does not fit is lost: with 9990 of a bag item held, giving 20 leaves 9999.
        items[item] = HasRoomFor(content, item, count) ? Count(item) + count : Limit(content, item);
        return 0;
    }
    // Serials start at 2 and skip those in use. MaxDragons is not checked here, so HasRoomFor has
    // to be asked first.
    int unionId = item * UnionIdsPerKind + GiftSerial + 1;
    while (std::ranges::count(dragons, unionId) > 0)
        ++unionId;
    dragons.push_back(unionId);
    return unionId;
}

bool Account::Take(int item, int count)
{
    if (Count(item) < count)
        return false;
    items[item] -= count;
    // An emptied stack leaves the map, as if the item had never been held.
    if (items[item] == 0)
        items.erase(item);
    return true;
}

void Account::GiveTutorialGift(const Content& content, int gift)
{
    const M_GiftRewardCFG& row = content.tutorialGifts.at(gift);
    for (std::size_t i = 0; i < row.ItemId.size(); ++i)
    {
        const int item = row.ItemId[i];
        // The dragons are listed only to be shown: they come with the formation.
        if (content.ClassOf(item) == ItemClass::Chess)
            continue;
        // The client replaces the stack in its bag instead of adding to it.
        if (content.ClassOf(item) != ItemClass::Currency)
            items.erase(item);
        // With 3 held and 2 in the gift, a bag item ends at 2 and a currency at 5.
        Give(content, item, row.ItemCount.at(i));
    }
}

// Must run once per account, as a second call would list the same dragons twice. Their serial is
// GiftSerial, which Give skips, so dragons received earlier do not clash with them.
void Account::FinishTutorial(const Content& content)
{
    tutorialDone = true;
    formation = FirstFormation(content);
    dragons.insert(dragons.begin(), formation.begin(), formation.end());
    GiveTutorialGift(content, CompletionGift);
}

void Account::GiveEveryItem(const Content& content, int count)
{
    for (const auto& [id, row] : content.items)
    {
        // Counts are set, not added, so a repeat with the same count leaves the same bag.
        if (row.ItemMajorClass != ItemClass::Currency && row.ItemMajorClass != ItemClass::Chess)
            items[id] = row.ItemMajorClass == ItemClass::Avatar ? 1 : count;
    }
}

void Account::BookMatch(const Content& content, bool won)
{
    ++games;
    wins += won;
    Give(content, Currency::Coin, content.Value(won ? Rule::WinGold : Rule::LoseGold));

    const int maxLevel = static_cast<int>(content.levels.size());
    if (level < maxLevel)
        exp += content.Value(won ? Rule::WinExp : Rule::LoseExp);
    // One match can pass several levels. If the next two need 100 and 150, then 260 points pass
    // both and leave 10.
    while (level < maxLevel && exp >= content.levels.at(level).ToNextLevelExp)
    {
        // The level goes up only after its old value is used, so the reward is that of the level
        // just left.
        const M_LevelCFG& left = content.levels.at(level++);
        exp -= left.ToNextLevelExp;
        // The client hands out a level's reward only after a win.
        if (won)
            Give(content, left.ItemId, left.ItemCount);
    }
}

// The id comes from a counter that only goes up, so removing mail does not free an id for reuse.
// The returned reference holds only until mails next changes, since the vector may move its
// elements.
Mail& Account::SendMail(std::string title, std::string content, std::map<int, int> attachments, int now)
{
    return mails.emplace_back(Mail{std::to_string(++mailsSent), std::move(title), std::move(content), now,
                                   now + MailLifetime, false, std::move(attachments)});
}

} // namespace hexleap::standin
