/*
 * Shows messages by copying template nodes that Init has hidden. A toast is a fresh copy that
 * destroys itself, while jumping and blinking texts circulate between a busy and a free list:
 * TakeText moves a node to busy, and the end of its animation brings it back through the matching
 * callback. Rewards get a pop-up and a separate list of icons, which outlives the pop-up so that
 * it can fly to a marker once the player confirms.
 */
#include "screens/notices/UINotice.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/GridLayout.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/utility/Controls.h"
#include "screens/UIPanelManager.h"
#include "screens/Widgets.h"
#include "screens/notices/AnimationObject.h"

#include <algorithm>

namespace hexleap
{
namespace
{

constexpr float ToastSeconds = 4;
constexpr float ToastSteadySeconds = 1;
constexpr int Blinks = 3;
constexpr float FlightSeconds = 0.6f;
// What the pop-up has room for at full size.
constexpr float RewardsThatFit = 6;

void SetShown(const Node& node, bool shown)
{
    Utility::SetCanvasGroupActive(node.GetComponent<CanvasGroup>(), shown);
}

// The template was hidden by Init and its copy starts out the same, so both the node and its group
// are switched on here.
Ref<Node> ShownCopy(const Node& model)
{
    const Ref<Node> copy = model.Clone(model.Parent());
    copy->SetActive(true);
    SetShown(*copy, true);
    return copy;
}

// Shows `str` on the first free copy of `model`, or on a new one, and counts that copy as busy.
Ref<Node> TakeText(const Node& model, std::vector<Ref<Node>>& busy, std::vector<Ref<Node>>& free,
                   const std::string& str)
{
    if (free.empty())
        free.push_back(ShownCopy(model));
    // The handle is copied into the busy list before the free one is erased, so the node is in at
    // least one list throughout.
    const Ref<Node> obj = busy.emplace_back(free.front());
    free.erase(free.begin());
    obj->SetActive(true);
    obj->MoveToFront();
    // The last use may have left the group at alpha 0, as a finished blink does.
    obj->GetComponent<CanvasGroup>()->SetAlpha(1);
    // The text stands on a plate of its own width.
    obj->GetComponentInChildren<Text>()->SetText(str);
    return obj;
}

} // namespace

void UINotice::Init()
{
    m_PanelType = UIPanelType::Pop;
    m_Text_Jump_ = Find("Text_jump");
    m_Text_Flash_ = Find("Text_flash");
    m_PanelNotice_ = Find("PanelNotice");
    m_PanelReward_ = Find("PanelReward");
    m_PanelLvUp_ = Find("PanelLevelUp");
    BagPos = Find("Bag_pos");
    ItemPos = Find("Item_pos");
    for (const Ref<Node>& model : {m_PanelReward_, m_PanelLvUp_, m_PanelNotice_, m_Text_Jump_, m_Text_Flash_})
        SetShown(*model, false);
}

void UINotice::ShowNotice(const std::string& str)
{
    const Ref<Node> toast = ShownCopy(*m_PanelNotice_);
    const auto text = toast->Find<Text>("Text_notice");
    text->SetText(str);
    // One second of rest and three of fading end together with the plate's four, when the whole
    // toast is destroyed.
    Tween::Fade(text, 0, ToastSeconds - ToastSteadySeconds).SetDelay(ToastSteadySeconds);
    // Evenly, so that the plate is always fainter than its text and never stands empty.
    Tween::Fade(toast->GetComponent<Image>(), 0, ToastSeconds).OnComplete([toast] { toast->Destroy(); });
}

void UINotice::ShowJumpNotice(const std::string& str)
{
    const Ref<Node> obj = TakeText(*m_Text_Jump_, m_BusyJumpObjs_, m_FreeJumpObjs_, str);
    // Set anew for each use and before the clip plays, because the clip's end event is what brings
    // the node back to the free list.
    obj->GetComponent<AnimationObject>()->callback = [this, obj] { JumpObjCallback(obj); };
    obj->GetComponent<Animator>()->Play("JumpScore");
}

void UINotice::ShowFlashNotice(const std::string& str, int outlineWidth, Color outlingColor)
{
    const Ref<Node> obj = TakeText(*m_Text_Flash_, m_BusyFlashObjs_, m_FreeFlashObjs_, str);
    obj->GetComponent<AnimationObject>()->callback = [this, obj] { FlashObjCallback(obj); };
    for (const auto& outline : obj->GetComponentsInChildren<Outline>(true))
    {
        // Each further outline is one narrower: with the default of 2, the first gets 2 and the
        // second 1.
        outline->SetWidth(static_cast<float>(outlineWidth--));
        outline->SetColor(outlingColor);
    }
    obj->GetComponent<AnimationObject>()->DoFlash(1, Blinks);
}

// A node goes to the free list only if it was still busy. An end event that arrives after
// StopAllJumpNotice therefore can't enter it twice, which would let two notices share one node.
void UINotice::JumpObjCallback(Ref<Node> obj)
{
    if (std::erase(m_BusyJumpObjs_, obj) > 0)
        m_FreeJumpObjs_.push_back(obj);
}

void UINotice::FlashObjCallback(Ref<Node> obj)
{
    if (std::erase(m_BusyFlashObjs_, obj) > 0)
        m_FreeFlashObjs_.push_back(obj);
}

void UINotice::StopAllJumpNotice()
{
    // Walks a copy, because JumpObjCallback erases from the busy list during the loop.
    for (const Ref<Node>& obj : std::vector(m_BusyJumpObjs_))
    {
        // Not through the fading group, which would ignore a text that its clip has half faded.
        obj->SetActive(false);
        obj->GetComponent<Animator>()->Stop();
        JumpObjCallback(obj);
    }
}

void UINotice::StopAllFlashNotice()
{
    for (const Ref<Node>& obj : std::vector(m_BusyFlashObjs_))
    {
        // StopAll doesn't call back, so the node has to be returned by hand on the next line.
        obj->GetComponent<AnimationObject>()->StopAll();
        FlashObjCallback(obj);
    }
}

void UINotice::ShowRewards(const Rewards& rewardList, Callback<> callback, bool isLvUp)
{
    const Ref<Node> popup = ShownCopy(isLvUp ? *m_PanelLvUp_ : *m_PanelReward_);
    // The list hangs on this panel and not on the pop-up, so destroying the pop-up leaves the
    // icons to fly.
    const Ref<Node> itemList = ListRewards(rewardList);
    const Ref<UIPanel> matchScreen = UIPanelManager::Instance().Get("UIGame");
    OnClick(popup->Find<Button>("Btn_Confirm"), [this, popup, itemList, matchScreen, callback = std::move(callback)] {
        SetShown(*popup, false);
        popup->Destroy();
        // With a match screen found as the pop-up opened, the icons go to ItemPos, otherwise to
        // BagPos. `callback` waits until they have landed.
        FlyAway(*itemList, (matchScreen ? ItemPos : BagPos)->Position(), callback);
    });
}

Ref<Node> UINotice::ListRewards(const Rewards& rewardList)
{
    const Ref<Node> itemList = Find("ItemList")->Clone(&GetNode());
    const Ref<Node> model = itemList->Find("Item");
    for (const auto& [itemId, count] : rewardList)
    {
        const M_ItemCFG* row = ExcelDataManager::ExcelM_ItemCFGs().GetById(itemId);
        if (!row)
            continue;
        const Ref<Node> icon = CopyTemplate(*model, itemList, std::to_string(itemId));
        FillItemCell(*icon, *row, count);
        icon->Find<Text>("Text")->SetText(row->ItemName);
    }

    // A shorter list is narrower, to stay in the middle. A longer one shrinks until its rows fit where one row did.
    const float share = static_cast<float>(rewardList.size()) / RewardsThatFit;
    // 3 rewards give a share of 0.5 and 1 row: half the width at full scale. 12 give a share of 2
    // and, from the root 1.41 rounded up, 2 rows: twice the width and height at half scale, which
    // covers the original area.
    const float rows = std::ceil(std::sqrt(share));
    itemList->SetSize(itemList->Size() * Vec2(std::min(share, rows), rows));
    itemList->SetLocalScale(Vec3(1 / rows));
    return itemList;
}

void UINotice::FlyAway(Node& itemList, Vec3 to, Callback<> callback)
{
    // An enabled layout would go on placing the icons in its grid, against the tweens.
    itemList.GetComponent<GridLayout>()->SetEnabled(false);
    for (const Ref<Node>& icon : itemList.ChildRefs())
        Tween::Move(icon, to, FlightSeconds).SetEase(Ease::InOutSine);
    // Every icon takes the same time whatever its distance, so one timer serves for all. The
    // captured Ref keeps the list at hand until then.
    After(FlightSeconds, [list = Ref<Node>(&itemList), callback = std::move(callback)] {
        list->Destroy();
        if (callback)
            callback();
    });
}

} // namespace hexleap
