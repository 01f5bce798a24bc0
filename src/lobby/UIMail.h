#pragma once

#include "online/player/Records.h"
#include "screens/UIPanel.h"

#include <map>
#include <string>
#include <vector>

namespace hexleap
{

// The mailbox: the list of mails on the left, the chosen one and its attachments on the right.
class UIMail : public UIPanel
{
public:
    // The reply handler calls these once it has changed the player's mails.
    void OnUpdateMailList();
    void OnReceiveMails(const std::vector<std::string>& mailList);
    void OnDeleteMail(const std::string& mailID);
    void OnReadMail(const std::string& mailID);

private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoUpdate() override;

    void _AddClickEvent();
    void _Receive() const;
    static void _ReceiveAll();
    void _Delete() const;

    void _AddEntry(const MailData& mail);
    void _Select(const std::string& mailID);
    void _ShowState(const std::string& mailID) const;
    void _ShowReceiveAll() const;
    // Null clears the pane.
    void OnShowMail(const MailData* data);
    void _ShowLetter(const MailData* mail) const;
    void _AddAttachment(const MailItem& attachment);

    Ref<Button> Btn_Close_;
    Ref<Button> Btn_ReceiveAll_;
    Ref<Button> Btn_Receive_;
    Ref<Button> Btn_Delete_;
    Ref<Node> m_MailMenuItem_;
    Ref<Node> m_RewardItem;
    Ref<ScrollView> m_LetterView_;
    Ref<ScrollView> m_RewardView_;
    std::map<std::string, Ref<Node>> m_MailList_; // the entries, by mail id
    std::vector<Ref<Node>> m_RewardList_;
    std::string m_CurMail; // empty when none is chosen
    float m_timer = 0;     // seconds since the last look for expired mails
};

} // namespace hexleap
