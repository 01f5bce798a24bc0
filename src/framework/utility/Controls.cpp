/*
 * Helpers for interface controls and scene nodes: they change how buttons, groups and images look,
 * test what the pointer is over, and switch, detach or reset nodes. They act directly on the
 * objects passed in and need no order of calls. The only thing kept between calls is the hit list
 * that IsOverUI reuses.
 */
#include "framework/utility/Controls.h"

#include "engine/core/Service.h"
#include "engine/render/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UI.h"
#include "framework/resources/ResourceManager.h"

#include <algorithm>

namespace hexleap::Utility
{

namespace
{

// Kept from frame to frame, so that asking allocates nothing.
struct PointerHits
{
    std::vector<Ref<Node>> results;
};

void SetGrey(const Ref<Component>& button, bool grey)
{
    if (!button)
        return;
    // A button without an image still has its texts changed.
    if (const Ref<Image> image = button->GetComponent<Image>())
        image->SetGrey(grey);
    for (const Ref<Text>& text : button->GetNode().GetComponentsInChildren<Text>(true))
        text->SetGrey(grey);
}

} // namespace

void SetCanvasGroupActive(const Ref<CanvasGroup>& canvasGroup, bool show)
{
    // Compares with the opposite state: showing needs an alpha of 0, hiding one of 1. A group
    // already in the wanted state is skipped too, so its input flags are not set again.
    if (!canvasGroup || canvasGroup->Alpha() != (show ? 0.0f : 1.0f))
        return;
    canvasGroup->SetAlpha(show ? 1.0f : 0.0f);
    // Input follows visibility, so that a transparent group does not go on taking clicks or
    // covering what lies behind it.
    canvasGroup->SetInteractable(show);
    canvasGroup->SetBlocksPointer(show);
}

void UIButtonGray(const Ref<Component>& button)
{
    SetGrey(button, true);
}

void UIButtonDefault(const Ref<Component>& button)
{
    SetGrey(button, false);
}

void SetSprite(const Ref<Image>& image, const std::string& path)
{
    // Only the sprite is tested, so the caller has to pass an image that exists.
    if (const auto sprite = ResourceManager::Instance().LoadResourcesSync<Sprite>(path))
        image->SetSprite(sprite);
}

bool IsOverUI()
{
    auto& results = Service<PointerHits>().results;
    UI::HitTest(Service<Input>().PointerPosition(), results);
    // Hits on other layers do not count: an object of the world under the pointer gives false
    // unless a UI node is hit as well.
    return std::ranges::any_of(results, [](const Ref<Node>& hit) { return hit->GetLayer() == Layer::UI; });
}

Vec2 ScreenPointToLocalPointInRectangle(const Node& rect, Vec2 screenPoint)
{
    return Canvas::ScreenToLocal(rect, screenPoint);
}

void SetActive(const Ref<Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

void SetActive(const Ref<Component>& component, bool active)
{
    // Switches the whole node, and with it the other components it carries.
    if (component)
        component->GetNode().SetActive(active);
}

// The values are relative to the parent, which stays: the node ends up at its parent's origin, not
// necessarily at the world's.
void ResetTranform(Node& node)
{
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(NoRotation);
    node.SetLocalScale(Vec3(1));
}

// Removes the parent but leaves the node where it is in the world.
void ResetParent(Node& node)
{
    node.SetParentKeepingWorld(nullptr);
}

void SetObjRenderSortingOrder(const Node& node, int order)
{
    for (const Ref<MeshRenderer>& renderer : node.GetComponentsInChildren<MeshRenderer>(true))
        renderer->SetOrder(order);
}

} // namespace hexleap::Utility
