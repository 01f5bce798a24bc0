#pragma once

#include "framework/kinds/AttrType.h"
#include "screens/UIPanel.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace hexleap
{

struct M_ItemCFG;

// The bag: a grid of the player's items, the details of the chosen one, and the dialogs to sell it and to buy room.
class UIBag : public UIPanel
{
public:
    // The reply handlers have booked the sale, and the new volume, already.
    void OnSellSuccess(int itemID);
    void OnAddVolumeSucess();

private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override { _RemoveEventListener(); }

    void _AddClickEvent();
    void _AddEventListener();
    void _RemoveEventListener();
    void _OnPlayerAttrChange(int playerID, AttrType type);

    void _OnUpdateBagList();
    void _ClearGrid();
    Ref<Toggle> _AddCell();
    void _AddItemCell(const M_ItemCFG& item, int count);
    void _AddSpareCell(bool locked);
    void _Reselect();
    void _ShowVolume();

    void _ShowDescribe(const M_ItemCFG* cfg);
    void _ShowSell(const M_ItemCFG& cfg);
    void _SetSellCount(const M_ItemCFG& cfg, int count);
    void _ShowAddConfirm(bool show);

    Ref<Node> m_Panel_Bag_;
    Ref<Node> m_Grid_Item_; // the template of a cell
    Ref<Node> m_Row_Item_;  // the first row, and the template of the others
    Ref<CanvasGroup> m_Panel_Desc_;
    Ref<CanvasGroup> m_Panel_AddConfirm_;
    Ref<CanvasGroup> m_Panel_SellConfirm_;
    Ref<Text> m_Text_Volume_;
    Ref<Text> m_SellValue_;
    Ref<Slider> m_Slider_SellCount_;
    Ref<InputField> m_Ipt_SellCount_;
    tsl::ordered_map<int, Ref<Toggle>> m_Item2Grid;
    std::vector<Ref<Node>> m_RowList; // all but the first
    std::vector<Ref<Node>> m_GridList;
    int m_CurShowItem = 0; // none
    int gridCount = 0;     // the places taken so far while the grid is built
    Ref<Node> curRow;
};

} // namespace hexleap
