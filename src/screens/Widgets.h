#pragma once

#include "engine/ui/Controls.h"
#include "framework/Prelude.h"
#include "framework/config/LobbyRows.h"

#include <string>
#include <vector>

// The small chores that the screens have in common.
namespace hexleap
{

// Null, and logged, when the table has no such item.
const M_ItemCFG* FindItem(int itemId);

// The frame in the colour of the item's rarity.
void ShowItemFrame(const Ref<Image>& image, const M_ItemCFG& item);
// The frame, icon and count of a Kit/ItemCell.
void FillItemCell(const Node& cell, const M_ItemCFG& item, int count);

// An active, named copy, as the last child of `parent`.
Ref<Node> CopyTemplate(const Node& model, const Ref<Node>& parent, std::string name);
// A further row of a grid, "Row" and its number: a copy of the first, beside it and without its cells.
Ref<Node> AddEmptyRow(const Node& firstRow, std::size_t number);
// At once, so that a list which is built afresh keeps its length, and its scroll position with it.
void DestroyAll(const std::vector<Ref<Node>>& nodes);

// A button that may not be used is grey and takes no press.
void SetUsable(const Ref<Button>& button, bool usable);
// Switches a fading group such as Kit/Dialog. It and its children make their entrance (the clip "Enter") each time.
void ShowDialog(const Ref<CanvasGroup>& dialog, bool show);

} // namespace hexleap
