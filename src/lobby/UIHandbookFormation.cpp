// The handbook's formation tray: pick a slot, then a dragon of the catalogue.

#include "lobby/UIHandbook.h"

#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/utility/Controls.h"
#include "online/handlers/Telling.h"
#include "online/player/DataManager.h"
#include "online/player/Formation.h"
#include "online/protocol/Operations.h"
#include "screens/Widgets.h"

namespace hexleap
{

namespace
{

constexpr int NoPiece = 0;

// Reads a slot that holds 0 and one that has no entry alike, and does not add an entry by looking.
int UnionIdIn(const FormationSlots& slots, int slot)
{
    return slots.contains(slot) ? slots.at(slot) : NoPiece;
}

} // namespace

// Copies the player's present formation into m_TmpFormation_, so that editing starts from it, then
// binds the slots and buttons.
void UIHandbook::initFormatPanel()
{
    for (int slot = 1; slot <= Formation::SlotCount; ++slot)
    {
        const auto toggle = m_Panel_Formation_->Find<Toggle>(Format("Btn_Add{0}", slot));
        // Has to be stored before _FillSlot, which looks the toggle up with at().
        m_FormationList_[slot] = toggle;
        if (const ChessData* piece = Formation::PieceIn(LocalPlayer(), slot))
            _FillSlot(slot, piece);
        toggle->onValueChanged.Set(*this, [this, slot](bool on) { _OnSlotToggled(slot, on); });
    }

    // Both buttons send the edited slots if they pass the check. The tray's own button also
    // demands that the player owns each piece; the one in the confirmation panel skips that test,
    // but still needs every slot filled.
    const auto send = [this](bool mustBeOwned) {
        if (_CheckSlots(mustBeOwned))
            Formation::Send(LocalPlayer(), m_TmpFormation_);
    };
    OnClick(m_Panel_Formation_->Find<Button>("Button"), [send] { send(true); });
    OnClick(m_ComfirmPanel->Find<Button>("Btn_Comfirm"), [send] { send(false); });
    OnClick(m_Panel_Formation_->Find<Button>("Btn_Close"), [this] { _HideFormation(); });
}

// Going off ends the pick only for the slot that is picked now. In a change from slot 2 to slot 4
// the result is 4 in either order: an "off" from slot 2 that came after the "on" of slot 4 would
// be ignored.
void UIHandbook::_OnSlotToggled(int slot, bool on)
{
    if (on)
    {
        m_iCurSelect_ = slot;
        Console::Info(Format("curSelect changed2:{0}", m_iCurSelect_));
        // A toggle that is on ignores a press, and the dragon on show must be as easy to pick as any other.
        if (const Ref<Toggle> shown = m_HandBookContent_->GetComponent<ToggleGroup>()->Current())
            shown->SetOn(false);
    }
    else if (m_iCurSelect_ == slot)
    {
        Console::Info(Format("curSelect curSelect:{0} index:{1}", m_iCurSelect_, slot));
        m_iCurSelect_ = NoSlot;
    }
}

// Keeps a piece from standing in two slots. With slot 3 picked and the piece in slot 1, slot 1 is
// emptied and slot 3 takes it, replacing what was there. With the piece in slot 3 itself, it is
// taken out and nothing is put in.
void UIHandbook::_PutInPickedSlot(const ChessData& piece)
{
    if (m_iCurSelect_ == NoSlot)
        return;
    for (const auto& [slot, toggle] : m_FormationList_)
    {
        if (UnionIdIn(m_TmpFormation_, slot) != piece.m_iUnionID)
            continue;
        _FillSlot(slot, nullptr);
        // If this is the picked slot, that ends the pick: the piece is only taken out.
        toggle->SetOn(false);
    }
    // Tested again because SetOn in the loop can have reached _OnSlotToggled and cleared the pick.
    if (m_iCurSelect_ != NoSlot)
        _FillSlot(m_iCurSelect_, &piece);
    _UnpickSlots();
    Console::Info(Format("curSelect changed3:{0}", m_iCurSelect_));
}

// Changes the edited copy and the picture alone; the server hears of it when Formation::Send is
// called. If the piece's kind has no row, the slot still takes the piece but keeps its former
// icon.
void UIHandbook::_FillSlot(int slot, const ChessData* piece)
{
    m_TmpFormation_[slot] = piece ? piece->m_iUnionID : NoPiece;
    const Ref<Node> desc = m_FormationList_.at(slot)->Find("Desc");
    desc->SetActive(piece);
    if (const auto* kind = piece ? FindRow(ExcelDataManager::ExcelM_ItemChessCFGs(), piece->m_iCfgID) : nullptr)
        Utility::SetSprite(desc->Find<Image>("ImgChess"), kind->IconPath);
}

void UIHandbook::_UnpickSlots()
{
    // Cleared before the toggles go off, so that their handlers find no picked slot to match and
    // do nothing.
    m_iCurSelect_ = NoSlot;
    for (const auto& [slot, toggle] : m_FormationList_)
        toggle->SetOn(false);
}

// Stops at the first slot that fails, so the player gets one notice however many are wrong.
bool UIHandbook::_CheckSlots(bool mustBeOwned) const
{
    for (int slot = 1; slot <= Formation::SlotCount; ++slot)
    {
        const int unionId = UnionIdIn(m_TmpFormation_, slot);
        if (unionId == NoPiece)
            JumpNotice("不满足上阵要求请重新编队");
        else if (mustBeOwned && !LocalPlayer().m_ChessList.contains(unionId))
            JumpNotice("布阵失败 阵容还有空缺");
        else
            continue;
        return false;
    }
    return true;
}

// Leaves m_TmpFormation_ as it is, so unsent changes are still there when the tray is opened
// again.
void UIHandbook::_HideFormation()
{
    ShowDialog(m_Panel_Formation_, false);
    m_ComfirmPanel->SetActive(false);
}

void UIHandbook::OnConfirmFormat(int result)
{
    _HideFormation();
    _UnpickSlots();
    JumpNotice(result == ResultCode::Success ? "编队成功!" : Format("编队失败 错误码:{0}", result));
}

} // namespace hexleap
