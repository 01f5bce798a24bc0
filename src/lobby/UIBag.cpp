/*
 * Shows the player's bag as a grid of cells, with a description pane, a sell dialog and a dialog
 * for more room. Init finds the panels and draws the first grid, and DoOpen attaches the buttons
 * and the listener. A change of items rebuilds the whole grid: held items, free cells, then locked
 * ones. The chosen cell is then turned on, and its handler fills the pane. m_CurShowItem carries
 * the choice across rebuilds, with 0 for none. Selling and expanding are only requested here;
 * OnSellSuccess and OnAddVolumeSucess close the dialogs.
 */
#include "lobby/UIBag.h"

#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/kinds/Currency.h"
#include "framework/kinds/ItemClass.h"
#include "framework/utility/Controls.h"
#include "lobby/UIIndex.h"
#include "online/handlers/Telling.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "screens/Widgets.h"

#include <algorithm>

namespace hexleap
{
namespace
{

// Also the number of locked cells at the end of a bag that can grow.
constexpr int CellsPerRow = 5;
// Whatever volume a server claims, empty cells end here.
constexpr int MaxCellsDrawn = 200;

bool CanExpand()
{
    return LocalPlayer().m_iBagVolume < Const::Get().MaxBagVolume;
}

int HeldCount(int itemID)
{
    const auto& items = LocalPlayer().m_ItemList;
    return items.contains(itemID) ? items.at(itemID)->m_iItemCount : 0;
}

} // namespace

void UIBag::Init()
{
    m_PanelType = UIPanelType::Pop;
    m_Panel_Bag_ = Find("Panel_Bag");
    m_Row_Item_ = m_Panel_Bag_->Find("ItemList/Viewport/Content/Row1");
    m_Grid_Item_ = m_Row_Item_->Find("Item");
    m_Panel_Desc_ = m_Panel_Bag_->Find<CanvasGroup>("Panel_Desc");
    m_Panel_AddConfirm_ = m_Panel_Bag_->Find<CanvasGroup>("Panel_AddConfirm");
    m_Panel_SellConfirm_ = m_Panel_Bag_->Find<CanvasGroup>("Panel_Sell");
    m_Text_Volume_ = m_Panel_Bag_->Find<Text>("Text_Volume");
    m_SellValue_ = m_Panel_SellConfirm_->Find<Text>("Img_Frame/Btn_Confirm/Text_Value");
    m_Slider_SellCount_ = m_Panel_SellConfirm_->Find<Slider>("Img_Frame/Slider");
    m_Ipt_SellCount_ = m_Panel_SellConfirm_->Find<InputField>("Img_Frame/Img_Count");
    // Drawn last, since it uses the row, cell and pane found above.
    _OnUpdateBagList();
}

void UIBag::DoOpen(const PanelArgs& /*args*/)
{
    _AddClickEvent();
    _AddEventListener();
    _ShowAddConfirm(false);
    ShowDialog(m_Panel_SellConfirm_, false);
    _ShowVolume();
    m_Panel_AddConfirm_->Find<Text>("Img_Frame/Text_Count")->SetText(std::to_string(Const::Get().ExpendBagCost));
    if (const M_ItemCFG* coin = FindItem(Currency::Coin))
        Utility::SetSprite(m_Panel_AddConfirm_->Find<Image>("Img_Frame/Img_Coin"), coin->ImagePath);
}

void UIBag::_AddClickEvent()
{
    OnClick(m_Panel_Bag_->Find<Button>("Btn_Close"), [this] {
        Tell(&UIIndex::ShowChess, true);
        RemoveSelf();
    });
    OnClick(m_Panel_SellConfirm_->Find<Button>("Img_Frame/Btn_Close"),
            [this] { ShowDialog(m_Panel_SellConfirm_, false); });
    OnClick(m_Panel_AddConfirm_->Find<Button>("Img_Frame/Btn_Confirm"), [] {
        // Checked at the press, as the volume may have reached its maximum while the dialog was
        // open.
        if (CanExpand())
            SendActorOp(ActorOp::ExpandBag);
    });
    OnClick(m_Panel_AddConfirm_->Find<Button>("Img_Frame/Btn_Close"), [this] { _ShowAddConfirm(false); });
}

void UIBag::_AddEventListener()
{
    // Removing first keeps a second opening from registering the listener twice.
    _RemoveEventListener();
    Messenger::AddListener(EventName::OnPlayerAttrChange, *this, &UIBag::_OnPlayerAttrChange);
}

void UIBag::_RemoveEventListener()
{
    Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
}

void UIBag::_OnPlayerAttrChange(int /*playerID*/, AttrType type)
{
    if (type != AttrType::Item)
        return;
    // Once the last of the shown item is gone, the choice falls back to none, so the rebuild hides
    // the pane and selects the first item.
    if (!LocalPlayer().m_ItemList.contains(m_CurShowItem))
        m_CurShowItem = 0;
    _OnUpdateBagList();
    _ShowVolume();
}

// The grid is left alone here; the change of the item attribute redraws it.
void UIBag::OnSellSuccess(int /*itemID*/)
{
    ShowDialog(m_Panel_SellConfirm_, false);
    _ShowVolume();
}

void UIBag::OnAddVolumeSucess()
{
    _ShowAddConfirm(false);
    _ShowVolume();
    // A larger volume means more free cells, and perhaps no locked ones.
    _OnUpdateBagList();
}

void UIBag::_ShowVolume()
{
    // An item fills one cell whatever its count, so 12 kinds in a bag of 30 read "12/30".
    m_Text_Volume_->SetText(Format("{0}/{1}", LocalPlayer().m_ItemList.size(), LocalPlayer().m_iBagVolume));
    m_Panel_Bag_->Find("Text_Hint")->SetActive(CanExpand());
}

// With 12 items in a bag of 30 that can still grow, this draws 12 item cells, 18 free ones and 5
// locked ones: 35 cells in 7 rows.
void UIBag::_OnUpdateBagList()
{
    _ClearGrid();
    // Hidden up front, because an empty bag has no cell to fill the pane again.
    if (m_CurShowItem == 0)
        _ShowDescribe(nullptr);

    const PlayerData& player = LocalPlayer();
    for (const auto& [itemID, held] : player.m_ItemList)
    {
        // An item without a configuration gets no cell but still counts, so it takes room from the
        // free cells.
        if (const M_ItemCFG* item = FindItem(itemID))
            _AddItemCell(*item, held->m_iItemCount);
        else
            ++gridCount;
    }
    // Over the limit, the item cells stay as drawn, but no spare cells follow and no cell is
    // turned on.
    if (player.m_iBagVolume < gridCount)
        return Log::Error("携带道具大于容量上限！{0} {1}", player.m_iBagVolume, gridCount);

    while (gridCount < std::min(player.m_iBagVolume, MaxCellsDrawn))
        _AddSpareCell(false);
    for (int i = 0; CanExpand() && i < CellsPerRow; ++i)
        _AddSpareCell(true);
    _Reselect();
}

void UIBag::_ClearGrid()
{
    // The members are emptied before the nodes are destroyed, so they do not hold dead cells in
    // the meantime.
    DestroyAll(std::exchange(m_GridList, {}));
    DestroyAll(std::exchange(m_RowList, {}));
    m_Item2Grid.clear();
    gridCount = 0;
    // The template row is also the first row. It is not in m_RowList, so it survives the clearing.
    curRow = m_Row_Item_;
}

Ref<Toggle> UIBag::_AddCell()
{
    // m_RowList leaves out the first row, so the first added row is number 2. The loop is needed
    // because items without a cell can move the count past several rows: from 4 to 12, it adds
    // two.
    while (gridCount / CellsPerRow > std::ssize(m_RowList))
        curRow = m_RowList.emplace_back(AddEmptyRow(*m_Row_Item_, m_RowList.size() + 2));
    const Ref<Node> cell = m_GridList.emplace_back(CopyTemplate(*m_Grid_Item_, curRow, Format("Item{0}", ++gridCount)));
    return cell->GetComponent<Toggle>();
}

void UIBag::_AddItemCell(const M_ItemCFG& item, int count)
{
    const Ref<Toggle> cell = m_Item2Grid[item.ItemId] = _AddCell();
    FillItemCell(cell->GetNode(), item, count);
    // The handler keeps a reference to the configuration, which must outlive the cell. Turning off
    // is ignored, so the pane keeps its content.
    cell->onValueChanged.Set(*this, [this, &item](bool on) {
        if (on)
            _ShowDescribe(&item);
    });
}

void UIBag::_AddSpareCell(bool locked)
{
    const Ref<Toggle> cell = _AddCell();
    cell->Find("Text_Count")->SetActive(false);
    cell->Find("Image")->SetActive(false);
    cell->Find("Img_Icon")->SetActive(locked);
    if (locked)
        Utility::SetSprite(cell->Find<Image>("Img_Icon"), "Images/Bag/Img_ItemFrameAdd");

    // It springs back: the mark stays on the item that is shown, and a locked cell answers every press.
    cell->SetGroup(nullptr);
    cell->onValueChanged.Set(*this, [this, cell, locked](bool on) {
        // The test of `on` below keeps this change back to off from counting as a press.
        cell->SetOn(false);
        if (on && locked)
            _ShowAddConfirm(true);
    });
}

// Turning the cell on runs its handler, which fills the pane. Without a choice the first entry is
// taken; an empty map or an item without a cell selects nothing.
void UIBag::_Reselect()
{
    const auto chosen = m_CurShowItem == 0 ? m_Item2Grid.begin() : m_Item2Grid.find(m_CurShowItem);
    if (chosen != m_Item2Grid.end())
        chosen->second->SetOn(true);
}

// Null hides the pane and leaves m_CurShowItem as it is.
void UIBag::_ShowDescribe(const M_ItemCFG* cfg)
{
    Utility::SetCanvasGroupActive(m_Panel_Desc_, cfg != nullptr);
    if (!cfg)
        return;
    m_CurShowItem = cfg->ItemId;

    const CanvasGroup& pane = *m_Panel_Desc_;
    pane.Find<Text>("Text_ItemName")->SetText(cfg->ItemName);
    pane.Find<Text>("Text_ItemLevel")->SetText("Lv1");
    pane.Find<Text>("Text_ItemType")->SetText(Const::GetItemTypeStr(cfg->ItemMajorClass));
    pane.Find<Text>("Text_ItemValue")->SetText(std::to_string(cfg->GoldValue));
    pane.Find<Text>("Text_Desc")->SetText(cfg->ItemDesc);
    ShowItemFrame(pane.Find<Image>("Img_Item"), *cfg);
    Utility::SetSprite(pane.Find<Image>("Img_Item/Img_Icon"), cfg->ImagePath);

    OnClick(pane.Find<Button>("Btn_Sell"), [this, cfg] { _ShowSell(*cfg); });
    OnClick(pane.Find<Button>("Btn_Use"), [cfg] { SendUseBagItem(cfg->ItemId); });
    SetUsable(pane.Find<Button>("Btn_Use"), cfg->ItemMajorClass == ItemClass::BagItem);
}

void UIBag::_ShowSell(const M_ItemCFG& cfg)
{
    // Read when the dialog opens; the slider keeps working with this total until it is opened
    // again.
    const int total = HeldCount(cfg.ItemId);
    if (total <= 0)
        return;
    ShowDialog(m_Panel_SellConfirm_, true);
    ShowItemFrame(m_Panel_SellConfirm_->Find<Image>("Img_Frame/IconFrame"), cfg);
    Utility::SetSprite(m_Panel_SellConfirm_->Find<Image>("Img_Frame/IconFrame/Img_Icon"), cfg.ImagePath);
    m_Panel_SellConfirm_->Find<Text>("Img_Frame/Text_Name")->SetText(cfg.ItemName);

    // The handler left from an earlier opening still refers to its own item and total, so it is
    // removed before the slider is moved.
    m_Slider_SellCount_->onValueChanged.Remove(*this);
    m_Slider_SellCount_->SetValue(1 / static_cast<float>(total));
    _SetSellCount(cfg, 1);
    m_Slider_SellCount_->onValueChanged.Set(*this, [this, &cfg, total](float share) {
        // The fraction is cut off and at least 1 is sold: of 7, a share of 0.5 gives 3 and a share
        // of 0 gives 1. The 64 bits matter for huge totals, which may round up past int as a
        // float.
        const auto count = static_cast<std::int64_t>(static_cast<float>(total) * share);
        _SetSellCount(cfg, static_cast<int>(std::clamp<std::int64_t>(count, 1, total)));
    });
}

void UIBag::_SetSellCount(const M_ItemCFG& cfg, int count)
{
    m_Ipt_SellCount_->SetText(std::to_string(count));
    // Widened before multiplying: 50000 pieces at 50000 each make 2500000000, more than an int
    // holds.
    m_SellValue_->SetText(Format("*{0}", std::int64_t{cfg.GoldValue} * count));
    // Bound anew for each count, so that the button sells the number on display.
    OnClick(m_Panel_SellConfirm_->Find<Button>("Img_Frame/Btn_Confirm"),
            [itemID = cfg.ItemId, count] { SendActorOp(ActorOp::Sell, itemID, count); });
}

void UIBag::_ShowAddConfirm(bool show)
{
    ShowDialog(m_Panel_AddConfirm_, show);
}

} // namespace hexleap
