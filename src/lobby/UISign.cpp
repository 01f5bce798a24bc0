/*
 * Shows a week of sign-in rewards and sends the sign-in for the day that is pressed. Init gathers
 * the parts of each cell; UpdateSignList then draws the reward from the config tables and the
 * state from the player's record. A press only sends the request, and the cell changes when OnSign
 * or UpdateSignList is called.
 */
#include "lobby/UISign.h"

#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/utility/Controls.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "screens/Widgets.h"

namespace hexleap
{

void UISign::Init()
{
    m_PanelType = UIPanelType::Pop;
    Btn_Close = Find<Button>("Frame/Btn_Close");
    for (int day = 1; day <= Days; ++day)
    {
        const Ref<Node> cell = Find(Format("Frame/SignList/Item{0}", day));
        // Days count from 1 in the node names, the record and the table, but cells from 0: day 7
        // is cell 6.
        m_SignList_[day - 1] = {.Btn_Receive = cell->Find<Button>("Btn_Sign"),
                                .Img_Received = cell->Find("Img_Received"),
                                .Img_BG = cell->Find("Img_BG"),
                                .Img_RewardFrame = cell->Find<Image>("Img_RewardFrame"),
                                .Img_Icon = cell->Find<Image>("Img_RewardFrame/Img_Icon"),
                                .Text_RewardName = cell->Find<Text>("Text_RewardName"),
                                .Text_Count = cell->Find<Text>("Img_RewardFrame/Text_Count")};
    }
}

void UISign::DoOpen(const PanelArgs& /*args*/)
{
    OnClick(Btn_Close, [this] { RemoveSelf(); });
    UpdateSignList();
}

void UISign::UpdateSignList()
{
    const auto& record = LocalPlayer().m_SignInfo;
    for (int day = 1; day <= Days; ++day)
    {
        const SignItem& cell = m_SignList_[day - 1];
        cell.ShowReward(day);
        // The record says three things: no entry means the day is still to come, false that it is
        // due, true that it is signed.
        if (record.contains(day))
            cell.ShowState(record.at(day) ? DayState::Signed : DayState::Due);
        else
            cell.ShowState(DayState::NotYet);
        OnClick(cell.Btn_Receive, [day] { SendActorOp(ActorOp::SignIn, day); });
    }
}

void UISign::OnSign(int day)
{
    if (day >= 1 && day <= Days)
        m_SignList_[day - 1].ShowState(DayState::Signed);
    else
        Log::Warning("There is no sign-in day {0}", day);
}

void UISign::SignItem::ShowReward(int day) const
{
    const M_SevenDaySignCFG* row = ExcelDataManager::ExcelM_SevenDaySignCFGs().GetById(day);
    // The list holds the item's id first and its count second, so one with fewer than two entries
    // counts as no reward.
    const M_ItemCFG* item = row && row->ItemList.size() >= 2 ? FindItem(row->ItemList[0]) : nullptr;
    // The icon and the count are children of the frame, so they are hidden along with it.
    Img_RewardFrame->GetNode().SetActive(item != nullptr);
    if (!item)
        return Log::Error("M_SevenDaySignCFG has no reward for day {0}", day);
    Text_RewardName->SetText(item->ItemName);
    Text_Count->SetText(std::to_string(row->ItemList[1]));
    ShowItemFrame(Img_RewardFrame, *item);
    Utility::SetSprite(Img_Icon, item->ImagePath);
}

void UISign::SignItem::ShowState(DayState state) const
{
    // A due day has the highlight and a usable button, a day to come a button that cannot be used,
    // and a signed day the received mark and no button.
    Img_BG->SetActive(state == DayState::Due);
    Img_Received->SetActive(state == DayState::Signed);
    Btn_Receive->GetNode().SetActive(state != DayState::Signed);
    SetUsable(Btn_Receive, state == DayState::Due);
}

} // namespace hexleap
