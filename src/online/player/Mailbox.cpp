/*
 * Turns the server's mail records into the player's mail list and books what its receive replies
 * hand over. Rebuild replaces the list. ReceiveOne and ReceiveAll share the loop in Receive, which
 * lowers what each mail still owes, gathers the rewards in a RewardTally and then lets a settle
 * step decide whether the mail is done. They differ in that step and in which mails have their
 * pieces settled.
 */
#include "online/player/Mailbox.h"

#include "engine/core/Console.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/ItemClass.h"
#include "online/player/RewardTally.h"
#include "online/protocol/Messages.h"

namespace hexleap::Mailbox
{
namespace
{
bool IsPiece(int itemId)
{
    const M_ItemCFG* item = ExcelDataManager::ExcelM_ItemCFGs().GetById(itemId);
    return item && item->ItemMajorClass == ItemClass::Chess;
}

// A server may name a piece by its union id rather than by its kind.
int ItemOf(const MailAttachment& attachment)
{
    // An id with a row of its own is taken as it stands. If 1010007 has no row but 101 is a piece,
    // 1010007 / 10000 gives 101 and the mail shows item 101.
    const int id = attachment.itemid();
    const bool isUnionId = !ExcelDataManager::ExcelM_ItemCFGs().ContainsKey(id) && IsPiece(KindOfUnionId(id));
    return isUnionId ? KindOfUnionId(id) : id;
}

MailData ReadMail(const MailInfo& info)
{
    MailData mail;
    mail.MailID = info.mailid();
    mail.Title = info.title();
    mail.Content = info.content();
    mail.Sender = info.sender();
    mail.IsRead = info.isread();
    mail.IsReceived = info.isreceive();
    mail.CreateTime = info.time();
    mail.DeadTime = info.deadtime();
    // The key is the id as it was sent, while the entry's itemID is the kind. Two pieces of one
    // kind, named by different union ids, so keep an entry each.
    for (const MailAttachment& item : info.attachments())
        mail.RewardList[item.itemid()] = {ItemOf(item), item.count(), item.isreceive()};
    return mail;
}

// A piece needs no room in the bag, so it is always handed over, whatever the reply lists.
void SettlePieces(MailData& mail)
{
    // The map's iterators give only const access to an entry; value() is the way to change one in
    // place.
    for (auto reward = mail.RewardList.begin(); reward != mail.RewardList.end(); ++reward)
        if (MailItem& item = reward.value(); IsPiece(item.itemID))
            item = {item.itemID, 0, true};
}

void TakeAttachment(MailData& mail, const MailAttachment& item, RewardTally& tally)
{
    // Leaving here keeps a count of 0 from adding a piece to the player or an empty line to the
    // totals.
    if (item.count() == 0)
        return;
    // The tally comes before the checks, so a reward that the mail does not list still reaches the
    // receipt. A negative count lowers the totals but stops short of the mail, where subtracting
    // it would raise what is owed.
    auto reward = mail.RewardList.find(tally.Add(item.itemid(), item.count(), item.itemtype()));
    if (reward == mail.RewardList.end() || item.count() < 0)
        return;
    MailItem& left = reward.value();
    // With 10 owed, receiving 4 leaves 6 and the entry open; receiving 10 or more closes it at 0.
    AddSaturating(left.count, -item.count());
    if (left.count <= 0)
        left = {left.itemID, 0, true};
}

Receipt Receive(PlayerData& player, const RecordList<RecvFactInfo>& received, void (*settle)(MailData&))
{
    std::vector<std::string> mailIds;
    // One tally serves the whole reply, so 3 of an item from one mail and 5 from another make a
    // single total of 8.
    RewardTally tally(player);
    for (const RecvFactInfo& entry : received)
    {
        const auto found = player.m_MailList.find(entry.mailid());
        if (found == player.m_MailList.end())
        {
            Console::Warning("Attachments of an unknown mail: " + entry.mailid());
            continue;
        }
        MailData& mail = *found->second;
        mailIds.push_back(entry.mailid());
        for (const MailAttachment& item : entry.infolist())
            TakeAttachment(mail, item, tally);
        settle(mail);
    }
    return {mailIds, tally.Totals()};
}

template <class Test>
bool EveryReward(const MailData& mail, Test test)
{
    // True for a mail without rewards, which therefore counts as received.
    return std::all_of(mail.RewardList.begin(), mail.RewardList.end(),
                       [&](const auto& entry) { return test(entry.second); });
}
} // namespace

void Rebuild(PlayerData& player, const RecordList<MailInfo>& mails)
{
    player.m_MailList.clear();
    for (const MailInfo& info : mails)
        player.m_MailList[info.mailid()] = std::make_shared<MailData>(ReadMail(info));
}

Receipt ReceiveOne(PlayerData& player, const RecordList<RecvFactInfo>& received)
{
    return Receive(player, received, [](MailData& mail) {
        SettlePieces(mail);
        mail.IsReceived = EveryReward(mail, [](const MailItem& item) { return item.isReceived; });
    });
}

Receipt ReceiveAll(PlayerData& player, const RecordList<RecvFactInfo>& received)
{
    // This reaches every mail in the list, including those that the reply does not name. It has to
    // run before Receive, whose settle step tests the counts that it sets to 0.
    for (const auto& [id, mail] : player.m_MailList)
        SettlePieces(*mail);
    return Receive(player, received, [](MailData& mail) {
        if (EveryReward(mail, [](const MailItem& item) { return item.count <= 0; }))
            mail.IsRead = mail.IsReceived = true;
    });
}
} // namespace hexleap::Mailbox
