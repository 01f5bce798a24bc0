/*
 * Answers what a screen point hits and how much of a node is seen. Hit tests go down the canvas
 * tree and hand every catching node to a visitor, from back to front, so the last one visited is
 * the frontmost. Visibility goes the other way, from a node up through its parents, narrowing its
 * bounds by each running clip on the way.
 */
#include "engine/ui/UI.h"

#include "engine/core/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectClip.h"

#include <algorithm>

namespace engine
{

namespace
{

// Visits the nodes that catch the pointer at a point, from back to front.
template <class Visitor>
struct HitWalk
{
    const CanvasTree& tree;
    Vec2 point;
    Visitor& visit;

    void Walk(size_t index, bool inControl) const
    {
        const CanvasTree::Entry& entry = tree.At(index);
        // A node that is not reached takes its whole subtree with it.
        if (!Reaches(entry))
            return;
        // Passed down by value, so it holds for what is inside a listening node but not for its
        // siblings.
        inControl |= entry.listens;
        if (Catches(entry, inControl))
            visit(*entry.node);
        // Entries lie parent first, and `end` is one past the subtree. If the child at 1 ends at
        // 4, the next child is at 4.
        for (size_t child = index + 1; child < entry.end; child = tree.At(child).end)
            Walk(child, inControl);
    }

    bool Reaches(const CanvasTree::Entry& entry) const
    {
        if (entry.group && (!entry.group->BlocksPointer() || entry.group->Alpha() <= 0))
            return false;
        if (entry.clips && !UI::Contains(*entry.node, point))
            return false;
        return !entry.filter || entry.filter->IsRaycastLocationValid(point);
    }

    bool Catches(const CanvasTree::Entry& entry, bool inControl) const
    {
        const auto catches = [&](const CanvasTree::Drawn& drawn) {
            // A graphic's own setting decides; without one, it blocks only inside a control. A
            // listener may still claim the point, as a link in a text does.
            return drawn.graphic->BlocksPointer().value_or(inControl) ||
                   (drawn.listener && drawn.listener->TakesPressAt(point));
        };
        return (entry.listens || std::ranges::any_of(tree.DrawnOf(entry), catches)) && UI::Contains(*entry.node, point);
    }
};

template <class Visitor>
void ForEachHit(Vec2 screenPoint, Visitor visit)
{
    CanvasTree& tree = Service<CanvasTree>();
    // Canvases in the world take no part in hit tests on the screen.
    for (const CanvasTree::Root& root : tree.Roots())
        if (root.canvas->GetSpace() == Canvas::Space::Screen)
            HitWalk<Visitor>{tree, screenPoint, visit}.Walk(root.entry, false);
}

Ref<Node> FrontmostHit(Vec2 screenPoint)
{
    Ref<Node> front;
    // Each hit replaces the one before, which leaves the frontmost.
    ForEachHit(screenPoint, [&](Node& node) { front = &node; });
    return front;
}

bool TakesPress(const Node& node, Vec2 screenPoint)
{
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        auto* listener = dynamic_cast<PointerListener*>(component.get());
        return listener && listener->TakesPressAt(screenPoint);
    });
}

// What the clips above a node and the screen leave of its bounds. It is inside out when that is nothing.
Rect SeenPart(const Node& node)
{
    Rect seen =
        Canvas::BoundsOf(node).Intersection({Canvas::FromScreen({0, 0}), Canvas::FromScreen(Canvas::ScreenSize())});
    // Starts at the parent, because a node's own clip does not cut the node itself.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent())
        if (const auto clip = above->GetComponent<RectClip>(); clip && clip->IsRunning())
            seen = seen.Intersection(Canvas::BoundsOf(*above));
    return seen;
}

bool IsFadedOut(const Node& node)
{
    const auto group = node.GetComponent<CanvasGroup>();
    // One group faded to nothing, however far up, hides all below it.
    return (group && group->IsRunning() && group->Alpha() <= 0) || (node.Parent() && IsFadedOut(*node.Parent()));
}

} // namespace

void UI::HitTest(Vec2 screenPoint, std::vector<Ref<Node>>& hits)
{
    hits.clear();
    ForEachHit(screenPoint, [&](Node& node) { hits.emplace_back(&node); });
    std::ranges::reverse(hits);
}

bool UI::CatchesPointerAt(Vec2 screenPoint)
{
    return static_cast<bool>(FrontmostHit(screenPoint));
}

Ref<Node> UI::PressTargetAt(Vec2 screenPoint)
{
    const Ref<Node> hit = FrontmostHit(screenPoint);
    // A press on a button's label climbs to the button. If no parent takes it, the hit node
    // swallows it.
    for (Ref<Node> node = hit; node; node = node->Parent())
        if (TakesPress(*node, screenPoint))
            return node;
    return hit;
}

bool UI::IsVisible(const Node& node)
{
    // Outside a canvas there is nothing to fade or clip by, so being active is enough.
    const auto canvas = node.GetComponentInParents<Canvas>();
    if (!node.IsActive() || !canvas)
        return node.IsActive();
    if (!canvas->IsRunning() || IsFadedOut(node))
        return false;
    const Vec2 seen = SeenPart(node).Size();
    // A negative size means nothing is left, such as a left edge at 10 and a right edge at 5. Zero
    // still counts, so an empty node in view is visible.
    return canvas->GetSpace() == Canvas::Space::World || (seen.x >= 0 && seen.y >= 0);
}

Vec2 UI::ScreenCenter(const Node& node)
{
    // Meaningful only while something is seen; ask IsVisible first.
    return Canvas::ToScreen(SeenPart(node).Center());
}

bool UI::Contains(const Node& node, Vec2 screenPoint)
{
    // The bounds come first: they are cheaper, and a node scaled to nothing has no local point to test.
    const Rect bounds = Canvas::BoundsOf(node);
    // A turned node does not fill its bounds, so the exact test is made in its own space.
    return !bounds.IsEmpty() && bounds.Contains(Canvas::FromScreen(screenPoint)) &&
           node.LocalRect().Contains(Canvas::ScreenToLocal(node, screenPoint));
}

void UI::LayOut()
{
    Service<CanvasTree>().LayOut();
}

} // namespace engine
