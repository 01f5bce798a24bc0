#include "screens/Widgets.h"

#include "engine/animation/Animator.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/utility/Controls.h"

namespace hexleap
{

const M_ItemCFG* FindItem(int itemId)
{
    return FindRow(ExcelDataManager::ExcelM_ItemCFGs(), itemId);
}

void ShowItemFrame(const Ref<Image>& image, const M_ItemCFG& item)
{
    Utility::SetSprite(image, Format("Images/Bag/Img_ItemFrame{0:00}", item.Rarity));
}

void FillItemCell(const Node& cell, const M_ItemCFG& item, int count)
{
    ShowItemFrame(cell.Find<Image>("Background"), item);
    Utility::SetSprite(cell.Find<Image>("Img_Icon"), item.ImagePath);
    cell.Find<Text>("Text_Count")->SetText(std::to_string(count));
}

Ref<Node> CopyTemplate(const Node& model, const Ref<Node>& parent, std::string name)
{
    const Ref<Node> copy = model.Clone(parent);
    copy->SetName(std::move(name));
    copy->SetActive(true);
    return copy;
}

Ref<Node> AddEmptyRow(const Node& firstRow, std::size_t number)
{
    const Ref<Node> row = CopyTemplate(firstRow, firstRow.Parent(), Format("Row{0}", number));
    DestroyAll(row->ChildRefs());
    return row;
}

void DestroyAll(const std::vector<Ref<Node>>& nodes)
{
    for (const Ref<Node>& node : nodes)
        node->DestroyNow();
}

void SetUsable(const Ref<Button>& button, bool usable)
{
    button->SetInteractable(usable);
    if (usable)
        Utility::UIButtonDefault(button);
    else
        Utility::UIButtonGray(button);
}

void ShowDialog(const Ref<CanvasGroup>& dialog, bool show)
{
    const bool enters = show && dialog->Alpha() == 0;
    Utility::SetCanvasGroupActive(dialog, show);
    if (!enters)
        return;
    std::vector<Ref<Node>> parts = dialog->GetNode().ChildRefs();
    parts.emplace_back(&dialog->GetNode());
    for (const Ref<Node>& part : parts)
        if (const auto animator = part->GetComponent<Animator>())
            animator->Play("Enter");
}

} // namespace hexleap
