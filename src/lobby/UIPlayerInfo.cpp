/*
 * Shows the local player's name, level, records and formation, and holds the dialogs for renaming,
 * gift codes and the avatar. Opening the panel fills it from the player's record; after that only
 * a change of name is followed, through the messenger. The dialogs send their requests to the
 * server and change nothing in the record themselves. The avatar picked in its dialog is kept in
 * curHead until it is confirmed, so a choice can differ from the avatar in use.
 */
#include "lobby/UIPlayerInfo.h"

#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/kinds/ItemClass.h"
#include "framework/utility/Controls.h"
#include "lobby/Experience.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "online/player/Formation.h"
#include "screens/Widgets.h"

namespace hexleap
{

namespace
{

// Must agree with the scene, where the formation's icons are grouped in rows of two.
constexpr int IconsPerRow = 2;

void ShowRecord(const Node& block, const GameRecord& record)
{
    block.Find<Text>("Text_TotalCount")->SetText(std::to_string(record.totalCount));
    block.Find<Text>("Text_WinCount")->SetText(std::to_string(record.winCount));
    block.Find<Text>("Text_WinRate")->SetText(std::to_string(record.WinPercent()));
}

// Serves both text dialogs, since the input field has the same node name in each; only the hint
// differs.
void Prompt(const Ref<CanvasGroup>& dialog, const char* hint)
{
    ShowDialog(dialog, true);
    dialog->Find<Text>("Ipt_Name/Placeholder")->SetText(hint);
}

} // namespace

void UIPlayerInfo::Init()
{
    m_PanelType = UIPanelType::Pop;
    Btn_Close_ = Find<Button>("Panel_Right/Btn_Close");
    Panel_Head_ = Find<CanvasGroup>("Panel_Head");
    Panel_FixName_ = Find<CanvasGroup>("Panel_FixName");
    Panel_CDK_ = Find<CanvasGroup>("Panel_CDK");
    Ipt_Name_ = Panel_FixName_->Find<InputField>("Ipt_Name");
    Ipt_CDK_ = Panel_CDK_->Find<InputField>("Ipt_Name");
    // Starts from the avatar in use, so that _AddAvatar can mark it in the list and confirming
    // without a new choice sends nothing.
    curHead = LocalPlayer().m_iHeadID;
}

void UIPlayerInfo::DoOpen(const PanelArgs& /*args*/)
{
    _AddClickEvent();
    // Removing first keeps a second opening from registering the listener twice, which would
    // handle each change two times.
    Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
    Messenger::AddListener(EventName::OnPlayerAttrChange, *this, &UIPlayerInfo::_OnPlayerAttrChange);

    ShowDialog(Panel_Head_, false);
    _ListAvatars();
    _ShowName();
    _ShowProgress();
    _ShowFormation();
    Panel_FixName_->Find<Text>("Price/Text")->SetText(std::to_string(Const::Get().ChangeNameCost));
}

void UIPlayerInfo::DoClose()
{
    Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
}

// Pressing confirm only sends the name and leaves the dialog up; it takes this call to close it.
void UIPlayerInfo::OnFixNameConfirm()
{
    ShowDialog(Panel_FixName_, false);
}

// The counterpart for gift codes, whose dialog likewise stays open after confirm.
void UIPlayerInfo::OnReceiveCDK()
{
    ShowDialog(Panel_CDK_, false);
}

void UIPlayerInfo::_AddClickEvent()
{
    OnClick(Btn_Close_, [this] { RemoveSelf(); });
    OnClick(Find<Button>("Panel_Left/Btn_CDK"), [this] { Prompt(Panel_CDK_, "请输入兑换码"); });
    OnClick(Find<Button>("Panel_Left/Btn_FixName"), [this] { Prompt(Panel_FixName_, "请输入昵称"); });
    // The lambda copies the reference, because the loop variable is gone by the time the button is
    // pressed.
    for (const Ref<CanvasGroup>& dialog : {Panel_CDK_, Panel_FixName_, Panel_Head_})
        OnClick(dialog->Find<Button>("Btn_Close"), [dialog] { ShowDialog(dialog, false); });

    // Codes and names go as they were typed: the server judges them.
    OnClick(Panel_CDK_->Find<Button>("Btn_Confirm"), [this] { SendActorText(ActorOp::GiftCode, Ipt_CDK_->GetText()); });
    OnClick(Panel_FixName_->Find<Button>("Btn_Confirm"),
            [this] { SendActorText(ActorOp::Rename, Ipt_Name_->GetText()); });
    OnClick(Panel_Head_->Find<Button>("Btn_Confirm"), [this] {
        // Compares with the player's record at the moment of the click, so the avatar already in
        // use is not requested again.
        if (curHead != LocalPlayer().m_iHeadID)
            SendActorOp(ActorOp::ChangeHead, curHead);
    });
}

// Other attributes keep the values drawn when the panel was opened.
void UIPlayerInfo::_OnPlayerAttrChange(int /*playerId*/, AttrType type)
{
    if (type == AttrType::NickName)
        _ShowName();
}

void UIPlayerInfo::_ShowName() const
{
    Find<Text>("Panel_Left/Text_Name")->SetPlainText(LocalPlayer().m_sNickName);
}

// The bar and its caption come from the same Experience value, made from the points held and the
// points needed, so the two agree.
void UIPlayerInfo::_ShowProgress() const
{
    const PlayerData& player = LocalPlayer();
    const Node& card = *Find("Panel_Left");
    card.Find<Text>("Text_Level")->SetText(std::to_string(player.m_iLevel));
    card.Find<Text>("Text_ID")->SetText(std::to_string(player.m_iPlayerID));

    const Experience exp{player.m_iExp, player.GetNeedExp()};
    card.Find<Image>("VitSlider/AddBar")->SetFillAmount(exp.Fraction());
    card.Find<Text>("VitSlider/Text")->SetText(exp.Caption());

    ShowRecord(*card.Find("MatchInfo"), player.m_MatchGameRecord);
    ShowRecord(*card.Find("RankInfo"), player.m_RankGameRecord);
}

// Slots count from 1 and run on through the rows: slot 3 gives (3 - 1) / 2 + 1 = 2, so its icon is
// Row2/Item3. A slot without an icon or a piece is skipped, and so is a piece with no row in the
// configuration, which leaves the icon as it was.
void UIPlayerInfo::_ShowFormation() const
{
    for (int slot = 1; slot <= Formation::SlotCount; ++slot)
    {
        const int row = (slot - 1) / IconsPerRow + 1;
        const auto icon = TryFind<Image>(Format("Panel_Right/ChessList/Row{0}/Item{1}/Icon", row, slot));
        const ChessData* piece = Formation::PieceIn(LocalPlayer(), slot);
        if (!icon || !piece)
            continue;
        if (const M_ItemChessCFG* kind = FindRow(ExcelDataManager::ExcelM_ItemChessCFGs(), piece->m_iCfgID))
            Utility::SetSprite(icon, kind->IconPath);
    }
}

// Lists the avatars among the items the player holds. Entries from an earlier opening are removed
// first, but the template must stay, since each new entry is copied from it.
void UIPlayerInfo::_ListAvatars()
{
    const Ref<Node> model = Panel_Head_->Find("HeadList/Row/Item");
    for (const Ref<Node>& entry : model->Parent()->ChildRefs())
        if (entry != model)
            entry->DestroyNow();
    for (const auto& [itemId, held] : LocalPlayer().m_ItemList)
    {
        const M_ItemCFG* item = ExcelDataManager::ExcelM_ItemCFGs().GetById(itemId);
        if (item && item->ItemMajorClass == ItemClass::Avatar)
            _AddAvatar(*model, *item);
    }
}

// The handler keeps a reference to the avatar's row and uses it at later clicks, so pass a row of
// the configuration table, never a temporary copy.
void UIPlayerInfo::_AddAvatar(const Node& model, const M_ItemCFG& avatar)
{
    const Ref<Node> entry = CopyTemplate(model, model.Parent(), Format("Item{0}", avatar.ItemId));
    Utility::SetSprite(entry->Find<Image>("Img_Head"), avatar.ImagePath);
    const Ref<Toggle> toggle = entry->GetComponent<Toggle>();
    toggle->onValueChanged.Set(*this, [this, entry, &avatar](bool on) {
        entry->Find("Img_Using")->SetActive(on);
        if (!on)
            return;
        // Only the choice and the preview change here; the server hears of it when the dialog is
        // confirmed.
        curHead = avatar.ItemId;
        Utility::SetSprite(Panel_Head_->Find<Image>("MyHeadFrame/Img_Head"), avatar.ImagePath);
    });
    // Set after the handler is attached, so that the chosen avatar gets its mark and its preview
    // in the same way as after a click.
    toggle->SetOn(avatar.ItemId == curHead);
}

} // namespace hexleap
