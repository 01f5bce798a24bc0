#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace engine
{
class CanvasGroup;
class Image;
} // namespace engine

namespace hexleap::Utility
{

// Switches only from an alpha of exactly 0 or 1, so a group in the middle of a fade is left alone.
void SetCanvasGroupActive(const Ref<CanvasGroup>& canvasGroup, bool show);
// The look alone, of the button's image and the texts below it.
void UIButtonGray(const Ref<Component>& button);
void UIButtonDefault(const Ref<Component>& button);

// By resource path. A picture that is missing is logged and leaves the image as it is.
void SetSprite(const Ref<Image>& image, const std::string& path);

// Whether the pointer is over something on the layer "UI".
bool IsOverUI();
// For a node of a screen canvas.
Vec2 ScreenPointToLocalPointInRectangle(const Node& rect, Vec2 screenPoint);

template <class T>
Ref<T> GetOrAddComponent(Node& node)
{
    const Ref<T> existing = node.GetComponent<T>();
    return existing ? existing : node.AddComponent<T>();
}

// These do nothing for what is gone.
void SetActive(const Ref<Node>& node, bool active);
void SetActive(const Ref<Component>& component, bool active);

void ResetTranform(Node& node);
void ResetParent(Node& node);
void SetObjRenderSortingOrder(const Node& node, int order);

} // namespace hexleap::Utility
