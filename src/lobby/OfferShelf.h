#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "framework/Prelude.h"
#include "online/protocol/Operations.h"

#include <map>
#include <vector>

namespace hexleap
{

struct M_ItemCFG;

// A row of the store's or the gold shop's table, with what is left of it.
struct Offer
{
    int id = 0;
    const M_ItemCFG* item = nullptr; // never null
    int count = 0;
    int price = 0;
    int stock = 0;
};

// The offer slots and the confirm dialog of one tab of the shop: the store and the gold shop each have one.
class OfferShelf : public Component
{
public:
    // Shows the offers from the first slot on and hides the other slots. A confirmed purchase sends `buy`.
    void Fill(const std::vector<Offer>& offers, ShopOp::Value buy);
    void SetStock(int id, int stock);

    // Closes the description that is open.
    void Deselect() const;
    void HideConfirm() const;

private:
    void OnWake() override;

    void _FillSlot(Ref<Toggle> slot, const Offer& offer, ShopOp::Value buy);
    void _OnBuyItem(Toggle& slot, const Offer& offer, ShopOp::Value buy);
    void ShowShopConfirmPanel(const Offer& offer, ShopOp::Value buy);

    std::vector<Ref<Toggle>> ShopObjectList;     // every slot, row by row
    std::map<int, Ref<Toggle>> m_Shop_Obj_list_; // those in use, by the offer's id
    Ref<CanvasGroup> m_confirm;
};

} // namespace hexleap
