/*
 * Lists a player's mails, hands out their attachments, and marks or deletes single mails. Both
 * ways of receiving run through the TakeAttachments that takes ids, which calls the other one for
 * each mail. Mail::taken records what has been handed out, so a mail can be emptied over several
 * requests as room appears in the bag.
 */
#include "standin/lobby/Lobby.h"

#include "standin/Wire.h"

namespace hexleap::standin
{

namespace
{
constexpr const char* Sender = "龙岛邮局";
}

packetw2c_mails_rep Lobby::Answer(const packetc2w_mails_req& request)
{
    packetw2c_mails_rep reply;
    reply.set_optype(request.optype());
    reply.set_result(Perform(request, reply));
    return reply;
}

int Lobby::Perform(const packetc2w_mails_req& request, packetw2c_mails_rep& reply)
{
    switch (request.optype())
    {
    case MailOp::List:
        return ListMails(reply);
    case MailOp::Receive:
        return TakeAttachments({request.param()}, false, reply);
    case MailOp::ReceiveAll:
        return TakeAttachments({request.paramlist().begin(), request.paramlist().end()}, true, reply);
    case MailOp::Read:
    case MailOp::Delete:
        break;
    default:
        return e_rmt_not_open_function;
    }

    Mail* mail = FindMail(request.param());
    if (!mail)
        return e_rmt_empty;
    // The id is copied before the mail may be erased. For the same reason the erasure compares
    // with the request's id: `mail` points into the list that is being changed.
    reply.set_param(mail->id);
    if (request.optype() == MailOp::Read)
        mail->read = true;
    else if (mail->HasMoreToTake())
        return e_rmt_activity_not_satisfy_cond;
    else
        std::erase_if(m_account.mails, [&](const Mail& other) { return other.id == request.param(); });
    return e_rmt_success;
}

int Lobby::ListMails(packetw2c_mails_rep& reply)
{
    // An expired mail goes only when nothing is left in it; otherwise it is still listed and can
    // be emptied.
    std::erase_if(m_account.mails,
                  [this](const Mail& mail) { return mail.expires <= m_clock.Stamp() && !mail.HasMoreToTake(); });
    for (const Mail& mail : m_account.mails)
    {
        MailInfo& info = *reply.add_mails();
        info.set_mailid(mail.id);
        info.set_title(mail.title);
        info.set_content(mail.content);
        info.set_sender(Sender);
        info.set_time(mail.sent);
        info.set_deadtime(mail.expires);
        info.set_isread(mail.read);
        // A mail that never had attachments is not reported as received.
        info.set_isreceive(!mail.attachments.empty() && !mail.HasMoreToTake());
        // A dragon is listed by its kind: it has no union id until it is taken.
        for (const auto& [item, count] : mail.attachments)
        {
            MailAttachment& attachment = *info.add_attachments();
            attachment.set_itemid(item);
            attachment.set_count(mail.taken.contains(item) ? 0 : count);
            attachment.set_isreceive(mail.taken.contains(item));
            attachment.set_itemtype(m_content.ClassOf(item));
        }
    }
    return e_rmt_success;
}

int Lobby::TakeAttachments(const std::vector<std::string>& ids, bool markRead, packetw2c_mails_rep& reply)
{
    // Every id is checked before anything is taken, so one unknown id cannot leave the request
    // half done, and the lookup below cannot return null.
    if (ids.empty() || !std::ranges::all_of(ids, [this](const std::string& id) { return FindMail(id); }))
        return e_rmt_empty;

    bool leftSome = false;
    for (const std::string& id : ids)
    {
        Mail& mail = *FindMail(id);
        if (RecvFactInfo received; TakeAttachments(mail, received))
        {
            *reply.add_recvrealinfo() = received;
            // Only a mail emptied by this request is marked; one with something left keeps its
            // state.
            mail.read |= markRead && !mail.HasMoreToTake();
        }
        leftSome |= mail.HasMoreToTake();
    }
    // Taking anything at all counts as success, even if other attachments did not fit. Otherwise
    // leftSome tells a full bag from mails that were already emptied.
    if (reply.recvrealinfo_size() > 0)
        return e_rmt_success;
    return leftSome ? e_rmt_bag_full : e_rmt_has_receive_reward;
}

// What does not fit into the bag stays in the mail.
bool Lobby::TakeAttachments(Mail& mail, RecvFactInfo& received)
{
    received.set_mailid(mail.id);
    for (const auto& [item, count] : mail.attachments)
    {
        // Room is tested first because the insertion marks the item as taken: the other way round,
        // an item that did not fit would be lost. The insertion fails for an item taken earlier,
        // so nothing is given twice.
        if (!m_account.HasRoomFor(m_content, item, count) || !mail.taken.insert(item).second)
            continue;
        const int dragon = m_account.Give(m_content, item, count);
        MailAttachment& attachment = *received.add_infolist();
        attachment.set_itemid(dragon != 0 ? dragon : item);
        attachment.set_count(count);
        attachment.set_itemtype(m_content.ClassOf(item));
    }
    return received.infolist_size() > 0;
}

Mail* Lobby::FindMail(const std::string& id)
{
    const auto found = std::ranges::find(m_account.mails, id, &Mail::id);
    return found == m_account.mails.end() ? nullptr : &*found;
}

} // namespace hexleap::standin
