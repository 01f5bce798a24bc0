// The replies that concern the mailbox.

#include "online/handlers/MessageManager.h"

#include "lobby/UIIndex.h"
#include "lobby/UIMail.h"
#include "online/handlers/Telling.h"
#include "online/player/DataManager.h"
#include "online/player/Mailbox.h"
#include "online/protocol/Messages.h"

namespace hexleap
{
namespace
{
// False, and logged, when the server names a mail that the client does not hold.
bool IsKnownMail(const std::string& mailID)
{
    // The check comes before the handler touches the list, because at() in OnRead would throw for
    // an ID that is not there.
    if (LocalPlayer().m_MailList.contains(mailID))
        return true;
    Console::Warning("A mail reply names an unknown mail: " + mailID);
    return false;
}

void OnReceived(const Mailbox::Receipt& receipt)
{
    // The rewards are booked before the screen is told, so UIMail finds the player's data already
    // up to date. Receiving one mail and receiving all both end here.
    JumpNotice("领取邮件成功!");
    LocalPlayer().OnReceiveItems(receipt.rewards);
    Tell(&UIMail::OnReceiveMails, receipt.mailIds);
}

void OnDeleted(const std::string& mailID)
{
    if (!IsKnownMail(mailID))
        return;
    // The mail leaves the list first, so a screen that redraws from the list in OnDeleteMail no
    // longer finds it.
    LocalPlayer().m_MailList.erase(mailID);
    JumpNotice("删除邮件成功!");
    Tell(&UIMail::OnDeleteMail, mailID);
}

void OnRead(const std::string& mailID)
{
    if (!IsKnownMail(mailID))
        return;
    LocalPlayer().m_MailList.at(mailID)->IsRead = true;
    Tell(&UIMail::OnReadMail, mailID);
}
} // namespace

void MessageManager::OnMessage_MailRep(const packetw2c_mails_rep& reply)
{
    // A refused operation ends here: no mail data changes and neither screen is told.
    if (ReportError(reply.result()))
        return;
    switch (reply.optype())
    {
    case MailOp::List:
        Mailbox::Rebuild(LocalPlayer(), reply.mails());
        Tell(&UIMail::OnUpdateMailList);
        break;
    case MailOp::Receive:
        OnReceived(Mailbox::ReceiveOne(LocalPlayer(), reply.recvrealinfo()));
        break;
    case MailOp::Delete:
        OnDeleted(reply.param());
        break;
    case MailOp::Read:
        OnRead(reply.param());
        break;
    case MailOp::ReceiveAll:
        OnReceived(Mailbox::ReceiveAll(LocalPlayer(), reply.recvrealinfo()));
        break;
    default:
        break;
    }
    // This follows each reply without an error, even one that named an unknown mail, since the
    // helpers return only from themselves.
    Tell(&UIIndex::OnUpdateMailState);
}
} // namespace hexleap
