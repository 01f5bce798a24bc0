#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine
{

// Questions about the screen canvases as a whole. Points are screen points.
namespace UI
{

// Refills `hits` with the nodes that catch the pointer at this point, the frontmost first.
void HitTest(Vec2 screenPoint, std::vector<Ref<Node>>& hits);
bool CatchesPointerAt(Vec2 screenPoint);
// The control that a press at this point would go to, or else the node that would swallow it; empty over the scene.
Ref<Node> PressTargetAt(Vec2 screenPoint);

// Active, and on a screen canvas also not faded out, not clipped away and not off the screen.
bool IsVisible(const Node& node);
// The middle of what is seen of a node.
Vec2 ScreenCenter(const Node& node);
bool Contains(const Node& node, Vec2 screenPoint);

// Brings every layout up to date now, instead of at the end of the frame.
void LayOut();

} // namespace UI

} // namespace engine
