/*
 * Lays out the catalogue as rows of cells, first the owned pieces that pass the current filter and
 * then a placeholder per missing copy, and rebuilds the whole of it when a menu tab goes on.
 * Choosing a cell sends its kind to the detail pane; an owned piece also goes to the formation
 * slot picked at that moment. Init must find the templates and pop-ups before it calls
 * _InitHandBook, which copies the one and touches the other. The length of m_HandBookList_ decides
 * where the next cell goes, so cells have to be added through _AddItem.
 */
#include "lobby/UIHandbook.h"

#include "framework/Log.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/resources/ResourceManager.h"
#include "framework/utility/Controls.h"
#include "lobby/UIIndex.h"
#include "lobby/UITop.h"
#include "online/handlers/Telling.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/Widgets.h"

#include <array>

namespace hexleap
{

namespace
{

constexpr int MenuTabs = 6;
constexpr std::size_t ItemsPerRow = 4;

// Sprites of one sheet, for the rarities from 1.
using RaritySprites = std::array<const char*, 5>;

constexpr const char* m_QualityPlist = "Images/Common/Quality";
// Rarities 4 and 5 share a sprite here, while the backgrounds below tell them apart.
constexpr RaritySprites m_QualityImgPath_{"img_Quality01", "img_Quality02", "img_Quality03", "img_Quality04",
                                          "img_Quality04"};
constexpr const char* m_QualityBGPlist = "Images/HandBook/HandBook";
constexpr RaritySprites m_QualityBGName_{"Img_01", "Img_02", "Img_03", "Img_04", "Img_05"};

// Rarity counts from 1 and the array from 0, so rarity 5 reads sprites[4]. A value such as 0 or 6
// is logged, and the image keeps the sprite it had.
void ShowRarity(Image& image, const char* sheet, const RaritySprites& sprites, int rarity)
{
    if (rarity < 1 || rarity > std::ssize(sprites))
        Log::Error("There is no rarity {0}", rarity);
    else
        image.SetSprite(ResourceManager::Instance().LoadSpriteFromPlist(sheet, sprites[rarity - 1]));
}

// Alpha doubles as the open state: a group at exactly 0 is shown, and one at any other value is
// hidden.
void Flip(const Ref<CanvasGroup>& popUp)
{
    ShowDialog(popUp, popUp->Alpha() == 0);
}

} // namespace

void UIHandbook::Init()
{
    m_PanelType = UIPanelType::Normal;
    m_UiTop_ = UIPanelManager::Instance().Get<UITop>();

    m_Panel_LvUp_ = Find<CanvasGroup>("Panel_Detail/Panel_LvUp");
    m_Panel_SkillDesc_ = Find<CanvasGroup>("Panel_SkillDesc");
    m_Panel_Formation_ = Find<CanvasGroup>("Sv_Handbook/Panel_Formation");
    for (const Ref<CanvasGroup>& popUp : {m_Panel_LvUp_, m_Panel_SkillDesc_, m_Panel_Formation_})
        ShowDialog(popUp, false);
    m_ComfirmPanel = m_Panel_Formation_->Find("Panel_Comfirm");
    // Uses m_Panel_Formation_ and m_ComfirmPanel, so it has to follow both lookups.
    initFormatPanel();

    m_HandBookContent_ = Find("Sv_Handbook/Viewport/Content");
    m_HandBookRow_ = m_HandBookContent_->Find("Row");
    m_HandBookOwnItem_ = m_HandBookRow_->Find("Item_own");
    m_HandBookNotOwnItem_ = m_HandBookRow_->Find("Item_notown");
    m_SkillList = Find("Panel_Detail/SkillList")->GetComponentsInChildren<Toggle>(true);
    m_Btn_Back_ = Find<Button>("Panel_Back/Btn_Back");
    OnClick(m_Btn_Back_, [this] { _GoBack(); });
    _BindMenu();
    // Comes last because it may fill the detail pane at once, and that needs m_SkillList and the
    // pop-ups found above.
    _InitHandBook();
}

void UIHandbook::DoOpen(const PanelArgs& /*args*/)
{
    if (m_UiTop_)
        m_UiTop_->OnChangeAttrPostion(UITop::Aside);
    _AddClickEvent();
    if (Const::Get().HideContent)
        for (const char* part : {"Text_Level", "Text_LevelPerc", "Btn_LvUp", "Slider_Exp", "Text_Type"})
            Find("Panel_Detail")->Find(part)->SetActive(false);
}

void UIHandbook::_AddClickEvent()
{
    OnClick(Find<Button>("Panel_Detail/Btn_LvUp"), [this] { Flip(m_Panel_LvUp_); });
    OnClick(m_Panel_LvUp_->Find<Button>("Btn_Confirm"), [this] { ShowDialog(m_Panel_LvUp_, false); });
    OnClick(m_ComfirmPanel->Find<Button>("Btn_Cancel"), [this] { m_ComfirmPanel->SetActive(false); });
    OnClick(Find<Button>("Btn_Formation"), [this] { Flip(m_Panel_Formation_); });
    OnClick(m_Panel_SkillDesc_->Find<Button>("mask"), [this] { _CloseSkillDesc(); });
}

void UIHandbook::_BindMenu()
{
    for (int tab = 0; tab < MenuTabs; ++tab)
    {
        Find<Toggle>(Format("Menu/Toggle{0}", tab))->onValueChanged.Set(*this, [this, tab](bool on) {
            if (!on)
                return;
            // Tab 0 gives 999, which lets every kind through. Tabs 1 to 5 give 1000 to 1004, the
            // values compared with a kind's SoulAbility.
            m_iCurType_ = AllTypes + tab;
            _InitHandBook();
            m_HandBookContent_->GetComponentInParents<ScrollView>()->SetPosition(1); // the top
        });
    }
}

// Undoes what opening the page did: the lobby hid its models, and DoOpen moved the top bar aside.
void UIHandbook::_GoBack()
{
    Tell(&UIIndex::ShowChess, true);
    if (m_UiTop_)
        m_UiTop_->OnChangeAttrPostion(UITop::Usual);
    RemoveSelf();
}

void UIHandbook::_InitHandBook()
{
    // Emptying both lists also resets the layout, since _AddItem works out the row and the cell's
    // name from their sizes.
    DestroyAll(std::exchange(m_HandBookList_, {}));
    DestroyAll(std::exchange(m_HandBookRows_, {}));

    auto& kinds = ExcelDataManager::ExcelM_ItemChessCFGs();
    // Counts the pieces that pass the filter. The second loop applies the same filter, so its
    // counts are complete, and a kind with no piece reads as 0. If the limit were 3 and one copy
    // were owned, places 1 and 2 would get a placeholder.
    std::map<int, int> owned; // by kind
    Ref<Toggle> first;
    for (const auto& [unionId, piece] : LocalPlayer().m_ChessList)
    {
        const M_ItemChessCFG* kind = FindRow(kinds, piece->m_iCfgID);
        if (!kind || !_PassesFilter(*kind))
            continue;
        const Ref<Toggle> toggle = _AddOwnedItem(piece, *kind);
        if (!first)
        {
            first = toggle;
            // Fills the pane directly, because the toggle is not switched on below while a slot is
            // picked. If no owned piece passes the filter, the pane keeps what it showed.
            InitDetail(piece.get(), *kind);
        }
        ++owned[kind->ID];
    }
    // An empty place stands for each copy that is missing.
    for (const auto& [id, kind] : kinds.GetAll())
        if (kind.MaxLevel != 0 && _PassesFilter(kind))
            for (int place = owned[id]; place < Const::EachChessMaxCount; ++place)
                _AddMissingItem(kind);
    // A player who has picked a slot changes the filter to look for a dragon, not to be given the first.
    if (first && m_iCurSelect_ == NoSlot)
        first->SetOn(true);
}

bool UIHandbook::_PassesFilter(const M_ItemChessCFG& kind) const
{
    return m_iCurType_ == AllTypes || m_iCurType_ == kind.SoulAbility;
}

Ref<Toggle> UIHandbook::_AddOwnedItem(const std::shared_ptr<ChessData>& piece, const M_ItemChessCFG& kind)
{
    const Ref<Node> item = _AddItem(*m_HandBookOwnItem_, kind);
    item->Find<Text>("Img_Name/Text")->SetText(kind.Name);
    Utility::SetSprite(item->Find<Image>("Img_Icon"), kind.IconPath);
    ShowRarity(*item->Find<Image>("Img_Bg"), m_QualityBGPlist, m_QualityBGName_, kind.Rarity);

    const Ref<Toggle> toggle = item->GetComponent<Toggle>();
    // The handler holds its own share of the piece, so the pointer stays good even if the player's
    // list drops it. The kind is held by reference, so its table row must outlive the cell.
    toggle->onValueChanged.Set(*this, [this, piece, &kind](bool on) {
        if (!on)
            return;
        InitDetail(piece.get(), kind);
        _PutInPickedSlot(*piece);
    });
    return toggle;
}

// The handler passes null data, which makes the pane hide the numbers, and it never touches the
// formation, so a kind that is not owned cannot be put in a slot from here.
void UIHandbook::_AddMissingItem(const M_ItemChessCFG& kind)
{
    const Ref<Node> item = _AddItem(*m_HandBookNotOwnItem_, kind);
    Utility::SetSprite(item->Find<Image>("Img_Icon"), kind.IconPath + "_0");
    item->GetComponent<Toggle>()->onValueChanged.Set(*this, [this, &kind](bool on) {
        if (on)
            InitDetail(nullptr, kind);
    });
}

Ref<Node> UIHandbook::_AddItem(const Node& model, const M_ItemChessCFG& kind)
{
    // A row is added when the cells so far fill the existing ones: with 4 cells the fifth opens
    // row 2, with 8 the ninth opens row 3. The test for an empty list is needed because 0 % 4 is 0
    // too, and the first row exists already.
    if (!m_HandBookList_.empty() && m_HandBookList_.size() % ItemsPerRow == 0)
        m_HandBookRows_.push_back(AddEmptyRow(*m_HandBookRow_, m_HandBookRows_.size() + 2));
    const Ref<Node> row = m_HandBookRows_.empty() ? m_HandBookRow_ : m_HandBookRows_.back();
    const Ref<Node> item = CopyTemplate(model, row, Format("Item{0}", m_HandBookList_.size() + 1));
    ShowRarity(*item->Find<Image>("Img_Quality"), m_QualityPlist, m_QualityImgPath_, kind.Rarity);
    m_HandBookList_.push_back(item);
    return item;
}

} // namespace hexleap
