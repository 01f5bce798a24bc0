/*
 * Shows the player's mails and sends requests to read, receive or delete them. The mails belong to
 * the local player's record; the panel keeps only its list entries, the attachment cells and the
 * id of the chosen mail, and looks the mail up again whenever it needs it. A click sends a request
 * and changes no mail here. Once the record has changed, the public methods redraw what is
 * affected, from a single entry up to the whole list. While the panel is open, a timer also
 * rebuilds the list when a listed mail has gone.
 */
#include "lobby/UIMail.h"

#include "engine/core/Time.h"
#include "framework/utility/Controls.h"
#include "framework/utility/TimeStamps.h"
#include "online/handlers/Telling.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "screens/Widgets.h"

#include <algorithm>
#include <chrono>

namespace hexleap
{

namespace
{

// Expired mails are looked for once a second rather than in every frame.
constexpr float ExpiryCheckSeconds = 1;

// Gives null for an empty id and for a mail that is no longer held. The player's record owns the
// result, so use it at once and keep the id, not the pointer.
const MailData* HeldMail(const std::string& mailID)
{
    const auto& mails = LocalPlayer().m_MailList;
    const auto found = mails.find(mailID);
    return mailID.empty() || found == mails.end() ? nullptr : found->second.get();
}

// Decides between the two buttons: a mail for which this is true can be deleted, any other can be
// received.
bool HoldsNothing(const MailData& mail)
{
    return mail.IsReceived || mail.RewardList.empty();
}

// Goes by the flags of the single attachments, not by the mail's own IsReceived as HoldsNothing
// does.
bool HasUntakenAttachment(const MailData& mail)
{
    return std::ranges::any_of(mail.RewardList, [](const auto& entry) { return !entry.second.isReceived; });
}

// What asking for a mail's attachments would come to, from the least to the most.
enum class Yield
{
    Nothing,
    // Something is left to take, but the bag already holds the maximum of each such item.
    BagFull,
    Something,
};

// Taken attachments and counts of zero or less are passed over. One item with room settles the
// answer: if the first attachment is at its maximum and the second is not in the bag, the first
// gives BagFull and the second then returns Something. Room means being below the maximum at all,
// however many the attachment holds.
Yield YieldOf(const MailData& mail)
{
    const auto& bag = LocalPlayer().m_ItemList;
    Yield yield = Yield::Nothing;
    for (const auto& [id, attachment] : mail.RewardList)
    {
        if (attachment.isReceived || attachment.count <= 0)
            continue;
        const auto held = bag.find(attachment.itemID);
        if (held == bag.end() || held->second->m_iItemCount < PlayerData::MaxItemCount)
            return Yield::Something;
        yield = Yield::BagFull;
    }
    return yield;
}

void ReportFullBag()
{
    JumpNotice("背包已满，无法领取");
}

// Unread comes before everything else. A read mail without attachments gets the same icon as one
// whose attachments were taken.
const char* StateIcon(const MailData& mail)
{
    if (!mail.IsRead)
        return "Images/Mail/Img_New";
    return HoldsNothing(mail) ? "Images/Mail/Img_Already_Received" : "Images/Mail/Img_Already_Read";
}

// Hides the box once the deadline is reached. Otherwise whole days are split off first and the
// seconds dropped: 93784 seconds left are 1 day, 2 hours, 3 minutes and 4 seconds, shown as 1, 2
// and 3. _AddEntry calls this, so the figures date from the last time the list was built.
void ShowTimeLeft(Node& box, std::int64_t deadTime)
{
    using namespace std::chrono;
    const std::int64_t now = std::max(Utility::GetNowStampSeconds(), 0);
    box.SetActive(deadTime > now);
    if (deadTime <= now)
        return;
    const seconds left(deadTime - now);
    const hh_mm_ss rest(left % days(1));
    box.Find<Text>("Text_Mail_Time")
        ->SetText(Format("{0}天{1}小时{2}分", left / days(1), rest.hours().count(), rest.minutes().count()));
}

// Pads month and day to two digits, so month 3 is written 03.
std::string DateText(std::int64_t stamp)
{
    const Utility::DateTime date = Utility::GetDateTimeSeconds(stamp);
    return Format("{0:0000}-{1:00}-{2:00}", date.Year, date.Month, date.Day);
}

} // namespace

void UIMail::Init()
{
    m_PanelType = UIPanelType::Pop;
    Btn_Close_ = Find<Button>("Panel_Right/Btn_Close");
    Btn_ReceiveAll_ = Find<Button>("Panel_Left/Btn_ReceiveAll");
    Btn_Receive_ = Find<Button>("Panel_Right/Btn_Receive");
    Btn_Delete_ = Find<Button>("Panel_Right/Btn_Delete");
    m_MailMenuItem_ = Find("Panel_Left/MailList/Viewport/Content/Item");
    m_RewardItem = Find("Panel_Right/RewardLIst/Item");
    m_LetterView_ = Find<ScrollView>("Panel_Right/ContentView");
    m_RewardView_ = Find<ScrollView>("Panel_Right/RewardLIst");
}

void UIMail::DoOpen(const PanelArgs& /*args*/)
{
    _AddClickEvent();
    LocalPlayer().CheckDeadMail();
    // Cleared before the list is built, so the panel opens with no entry marked and an empty right
    // side.
    m_CurMail.clear();
    OnUpdateMailList();
}

void UIMail::DoUpdate()
{
    m_timer += Time::Delta();
    if (m_timer < ExpiryCheckSeconds)
        return;
    m_timer = 0;
    LocalPlayer().CheckDeadMail();
    // The lobby drops expired mails too, so what counts is whether a listed one is gone.
    const auto isGone = [](const auto& entry) { return !LocalPlayer().m_MailList.contains(entry.first); };
    if (std::ranges::any_of(m_MailList_, isGone))
        OnUpdateMailList();
}

void UIMail::_AddClickEvent()
{
    OnClick(Btn_Close_, [this] { RemoveSelf(); });
    OnClick(Btn_ReceiveAll_, _ReceiveAll);
    OnClick(Btn_Receive_, [this] { _Receive(); });
    OnClick(Btn_Delete_, [this] { _Delete(); });
}

// Asks the server only if at least one attachment could be taken. A mail that has vanished counts
// as yielding nothing, and the press is then ignored.
void UIMail::_Receive() const
{
    const MailData* mail = HeldMail(m_CurMail);
    const Yield yield = mail ? YieldOf(*mail) : Yield::Nothing;
    if (yield == Yield::Something)
        SendMailOp(MailOp::Receive, m_CurMail);
    else if (yield == Yield::BagFull)
        ReportFullBag();
}

// Gathers the ids of the mails that would yield something into a single request. A full bag is
// mentioned only if no mail qualifies: with one mail blocked and another available, the second is
// requested and no notice appears.
void UIMail::_ReceiveAll()
{
    std::vector<std::string> mailIds;
    bool bagFull = false;
    for (const auto& [id, mail] : LocalPlayer().m_MailList)
    {
        const Yield yield = HoldsNothing(*mail) ? Yield::Nothing : YieldOf(*mail);
        if (yield == Yield::Something)
            mailIds.push_back(id);
        bagFull |= yield == Yield::BagFull;
    }
    if (!mailIds.empty())
        SendReceiveAllMails(mailIds);
    else if (bagFull)
        ReportFullBag();
}

void UIMail::_Delete() const
{
    if (const MailData* mail = HeldMail(m_CurMail); mail && HoldsNothing(*mail))
        SendMailOp(MailOp::Delete, m_CurMail);
}

// Builds the list anew from the player's record. An expired mail that is still held stays listed
// while it has an untaken attachment. The chosen id survives the rebuild, and if its mail is gone,
// the lookup gives null and the right side is cleared.
void UIMail::OnUpdateMailList()
{
    for (const auto& [id, entry] : m_MailList_)
        entry->DestroyNow();
    m_MailList_.clear();

    const int now = Utility::GetNowStampSeconds();
    for (const auto& [id, mail] : LocalPlayer().m_MailList)
        if (mail->DeadTime > now || HasUntakenAttachment(*mail))
            _AddEntry(*mail);
    Find("Panel_Left/Empty")->SetActive(m_MailList_.empty());
    _ShowReceiveAll();
    OnShowMail(HeldMail(m_CurMail));
}

// Updates the named entries in place instead of rebuilding the list. The chosen mail is drawn
// again because its attachments and buttons may have changed.
void UIMail::OnReceiveMails(const std::vector<std::string>& mailList)
{
    for (const std::string& id : mailList)
        _ShowState(id);
    _ShowReceiveAll();
    OnShowMail(HeldMail(m_CurMail));
}

void UIMail::OnDeleteMail(const std::string& mailID)
{
    // Deleting the chosen mail also ends the selection; deleting another one leaves it alone.
    if (mailID == m_CurMail)
        m_CurMail.clear();
    OnUpdateMailList();
}

void UIMail::OnReadMail(const std::string& mailID)
{
    _ShowState(mailID);
}

void UIMail::_AddEntry(const MailData& mail)
{
    const Ref<Node> entry = CopyTemplate(*m_MailMenuItem_, m_MailMenuItem_->Parent(), "Mail" + mail.MailID);
    // Has to be stored before _ShowState, which finds the entry through this map.
    m_MailList_[mail.MailID] = entry;
    _ShowState(mail.MailID);
    entry->Find<Text>("Background/Text_Mail_Title")->SetPlainText(mail.Title);
    ShowTimeLeft(*entry->Find("Background/Img_Time"), mail.DeadTime);

    const Ref<Toggle> toggle = entry->GetComponent<Toggle>();
    // The mark is restored before the handler is attached, and the handler ignores the mail
    // already chosen, so a rebuild does not count as a new selection.
    toggle->SetOn(!m_CurMail.empty() && mail.MailID == m_CurMail);
    toggle->onValueChanged.Set(*this, [this, id = mail.MailID](bool on) {
        if (on && id != m_CurMail)
            _Select(id);
    });
}

// The views are scrolled back after the new content is in, so the position left by the previous
// mail does not carry over.
void UIMail::_Select(const std::string& mailID)
{
    m_CurMail = mailID;
    OnShowMail(HeldMail(mailID));
    m_LetterView_->SetPosition(1); // the top
    m_RewardView_->SetPosition(0); // the left
}

// Does nothing if the mail is no longer held or has no entry, so callers may pass ids that are not
// listed.
void UIMail::_ShowState(const std::string& mailID) const
{
    const MailData* mail = HeldMail(mailID);
    const auto entry = m_MailList_.find(mailID);
    if (!mail || entry == m_MailList_.end())
        return;
    entry->second->Find("Background/Img_RP")->SetActive(!mail->IsRead);
    Utility::SetSprite(entry->second->Find<Image>("Background/Img_Mail_State"), StateIcon(*mail));
}

// Looks at all mails held, listed or not, and takes no account of the bag. The button can
// therefore be usable and still lead to the notice about a full bag.
void UIMail::_ShowReceiveAll() const
{
    const auto offers = [](const auto& entry) { return HasUntakenAttachment(*entry.second); };
    SetUsable(Btn_ReceiveAll_, std::ranges::any_of(LocalPlayer().m_MailList, offers));
}

// Redraws the right side from scratch. Exactly one of Receive and Delete is usable for a mail, and
// neither for null. Showing an unread mail also sends the request to mark it read; its entry
// changes later, through OnReadMail.
void UIMail::OnShowMail(const MailData* data)
{
    DestroyAll(std::exchange(m_RewardList_, {}));
    _ShowLetter(data);
    SetUsable(Btn_Receive_, data && !HoldsNothing(*data));
    SetUsable(Btn_Delete_, data && HoldsNothing(*data));
    m_RewardView_->GetNode().SetActive(data && !data->RewardList.empty());
    if (!data)
        return;
    if (!data->IsRead)
        SendMailOp(MailOp::Read, data->MailID);
    for (const auto& [id, attachment] : data->RewardList)
        _AddAttachment(attachment);
}

void UIMail::_ShowLetter(const MailData* mail) const
{
    Find("Panel_Right/Empty")->SetActive(!mail);
    Find("Panel_Right/Stationery")->SetActive(mail);
    Find<Text>("Panel_Right/Text_Title")->SetPlainText(mail ? mail->Title : "");
    Find<Text>("Panel_Right/Text_Time")->SetText(mail ? DateText(mail->CreateTime) : "");
    Find<Text>("Panel_Right/Text_Sender")->SetPlainText(mail ? mail->Sender : "");
    m_LetterView_->Content()->Find<Text>("Text_Content")->SetPlainText(mail ? mail->Content : "");
}

// An attachment whose item is not found gets no cell. The others show either their count or the
// received mark, never both.
void UIMail::_AddAttachment(const MailItem& attachment)
{
    const M_ItemCFG* item = FindItem(attachment.itemID);
    if (!item)
        return;
    const Ref<Node> entry =
        CopyTemplate(*m_RewardItem, m_RewardView_->Content(), Format("Item{0}", m_RewardList_.size() + 1));
    FillItemCell(*entry, *item, attachment.count);
    entry->Find("Text_Count")->SetActive(!attachment.isReceived);
    entry->Find("Text_Received")->SetActive(attachment.isReceived);
    m_RewardList_.push_back(entry);
}

} // namespace hexleap
