/*
 * Lays the offers out in a fixed set of slots and leads a purchase from a slot's button through
 * the confirm dialog to the server. OnWake collects the slots and the dialog, so it has to run
 * before Fill. Fill also rebuilds the map from offer id to slot, through which SetStock later
 * finds the slot to update.
 */
#include "lobby/OfferShelf.h"

#include "framework/Log.h"
#include "framework/utility/Controls.h"
#include "online/net/Requests.h"
#include "screens/UIPanel.h"
#include "screens/Widgets.h"

namespace hexleap
{

void OfferShelf::OnWake()
{
    m_confirm = Find<CanvasGroup>("Panel_Confirm");
    ShopObjectList = Find("Panel_ShopList")->GetComponentsInChildren<Toggle>(true);
}

void OfferShelf::Fill(const std::vector<Offer>& offers, ShopOp::Value buy)
{
    // An open dialog would still be tied to an offer of the former list.
    HideConfirm();
    // Old ids must go, or SetStock could reach a slot that now shows another offer.
    m_Shop_Obj_list_.clear();
    // Offers beyond the last slot are logged and not shown.
    if (offers.size() > ShopObjectList.size())
        Log::Warning("{0} has {1} slots for {2} offers", GetNode().Name(), ShopObjectList.size(), offers.size());

    for (size_t i = 0; i < ShopObjectList.size(); ++i)
    {
        ShopObjectList[i]->GetNode().SetActive(i < offers.size());
        if (i < offers.size())
            _FillSlot(ShopObjectList[i], offers[i], buy);
    }
}

void OfferShelf::_FillSlot(Ref<Toggle> slot, const Offer& offer, ShopOp::Value buy)
{
    ShowItemFrame(slot->Find<Image>("Img_Frame"), *offer.item);
    Utility::SetSprite(slot->Find<Image>("Img_Icon"), offer.item->ImagePath);
    slot->Find<Text>("Img_Icon/Text_Count")->SetText(std::to_string(offer.count));
    slot->Find<Text>("Text_Name")->SetText(offer.item->ItemName);
    slot->Find<Text>("Button/Text_Cost")->SetText(std::to_string(offer.price));

    const Ref<Node> description = slot->Find("Desc");
    description->Find<Text>("Text_Title")->SetText(offer.item->ItemName);
    description->Find<Text>("Text_Desc")->SetText(offer.item->ItemDesc);
    description->SetActive(false);
    slot->onValueChanged.Set(*this, [description](bool on) { description->SetActive(on); });

    // The offer is captured by copy, so the press does not depend on the caller's list. Its item
    // pointer is still shared and must stay valid.
    OnClick(*this, slot->Find<Button>("Button"), [this, slot, offer, buy] { _OnBuyItem(*slot, offer, buy); });
    m_Shop_Obj_list_[offer.id] = slot;
    // Comes after the map entry, since SetStock looks the slot up there.
    SetStock(offer.id, offer.stock);
}

void OfferShelf::SetStock(int id, int stock)
{
    // An id without a slot, such as an offer that found no room, is ignored.
    const auto found = m_Shop_Obj_list_.find(id);
    if (found == m_Shop_Obj_list_.end())
        return;
    const Toggle& slot = *found->second;
    SetUsable(slot.Find<Button>("Button"), stock > 0);
    // Only the store's slots tell their stock.
    if (const auto text = slot.TryFind<Text>("Text_Store"))
        text->SetText(Format("库存：{0}", stock));
}

// Each description follows its toggle through the handler set in _FillSlot.
void OfferShelf::Deselect() const
{
    for (const Ref<Toggle>& slot : ShopObjectList)
        slot->SetOn(false);
}

void OfferShelf::HideConfirm() const
{
    ShowDialog(m_confirm, false);
}

void OfferShelf::_OnBuyItem(Toggle& slot, const Offer& offer, ShopOp::Value buy)
{
    // The slot is marked, but its description would only be in the dialog's way.
    slot.SetOn(true);
    // Has to follow SetOn: the toggle's handler shows the description.
    slot.Find("Desc")->SetActive(false);
    ShowShopConfirmPanel(offer, buy);
}

void OfferShelf::ShowShopConfirmPanel(const Offer& offer, ShopOp::Value buy)
{
    ShowDialog(m_confirm, true);
    FillItemCell(*m_confirm->Find("Item"), *offer.item, offer.count);
    m_confirm->Find<Text>("Text_Name")->SetText(offer.item->ItemName);
    // This text takes the price; the count is shown in the item cell filled above.
    m_confirm->Find<Text>("Text_Count")->SetText(std::to_string(offer.price));
    // The server checks the price, and only its consent closes the dialog.
    OnClick(*this, m_confirm->Find<Button>("Btn_Confirm"), [buy, id = offer.id] { SendShopOp(buy, id); });
    OnClick(*this, m_confirm->Find<Button>("Btn_Cancel"), [this] { HideConfirm(); });
}

} // namespace hexleap
