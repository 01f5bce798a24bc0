/*
 * Flattens the active nodes of all canvases into arrays, parents before children, and runs the
 * layouts found on them. Roots() rebuilds the arrays when the world's structure stamp has moved,
 * so call it before At() and DrawnOf(), which read the last build. Each tick compares the redraw
 * count and the window size with those of the last layout, and lays out again only if one of them
 * differs.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/core/Redraw.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectClip.h"

#include <algorithm>

namespace engine
{

namespace
{

// Widths travel down the tree and heights up, a level or more to a pass.
constexpr int MostLayoutPasses = 8;

} // namespace

std::span<const CanvasTree::Root> CanvasTree::Roots()
{
    const World& world = World::Current();
    if (std::exchange(m_structureStamp, world.StructureStamp()) == world.StructureStamp())
        return m_roots;

    m_roots.clear();
    m_entries.clear();
    m_drawn.clear();
    m_layouts.clear();
    for (const auto& root : world.Roots())
        FindCanvases(*root);
    // Among canvases of equal order the entry index decides, so the one found later in the scene
    // is drawn on top.
    std::ranges::sort(m_roots, {}, [](const Root& root) { return std::pair(root.canvas->Order(), root.entry); });
    return m_roots;
}

void CanvasTree::FindCanvases(Node& node)
{
    if (!node.IsActive())
        return;
    if (const auto canvas = node.GetComponent<Canvas>(); canvas && canvas->IsRunning())
    {
        // The size before Add is the index that this canvas's own entry is about to get.
        m_roots.push_back({canvas.Get(), m_entries.size()});
        Add(node);
    }
    // The search goes on below a canvas too, because Add leaves nested canvases out.
    for (const auto& child : node.Children())
        FindCanvases(*child);
}

void CanvasTree::Add(Node& node)
{
    const size_t index = m_entries.size();
    Entry& entry = m_entries.emplace_back(Entry{.node = &node, .firstDrawn = m_drawn.size()});
    // All components are sorted before any child is added, so a node's graphics lie side by side
    // in m_drawn, as DrawnOf needs.
    for (const auto& component : node.Components())
        Classify(*component, entry);

    // A canvas within a canvas is a root of its own.
    for (const auto& child : node.Children())
        if (child->IsActive() && !child->GetComponent<Canvas>())
            Add(*child);
    // Goes by index because adding children may have moved the vector's storage and left `entry`
    // dangling. A leaf at index 4 ends at 5.
    m_entries[index].end = m_entries.size();

    // Comes after the children, so that a parent's layout measures sizes they have already set in
    // the same pass.
    for (const auto& component : node.Components())
        if (auto* layout = dynamic_cast<LayoutElement*>(component.get()); layout && component->IsRunning())
            m_layouts.push_back(layout);
}

void CanvasTree::Classify(Component& component, Entry& entry)
{
    auto* listener = dynamic_cast<PointerListener*>(&component);
    auto* graphic = dynamic_cast<Graphic*>(&component);
    // A control that is switched off still catches the pointer, and may be grey.
    entry.listens |= listener && !graphic;
    if (auto* control = dynamic_cast<Control*>(&component))
        entry.control = control;
    if (!component.IsRunning())
        return;

    if (graphic)
    {
        m_drawn.push_back({graphic, listener});
        ++entry.drawnCount;
    }
    if (auto* group = dynamic_cast<CanvasGroup*>(&component))
        entry.group = group;
    if (auto* filter = dynamic_cast<PointerFilter*>(&component))
        entry.filter = filter;
    entry.clips |= dynamic_cast<RectClip*>(&component) != nullptr;
}

void CanvasTree::LayOut()
{
    // Roots() also refreshes m_layouts, and the canvases take their size first because the layouts
    // below may depend on it.
    for (const Root& root : Roots())
        root.canvas->FitToScreen();
    m_laidOutFor = Canvas::ScreenSize();
    for (int pass = 0; pass < MostLayoutPasses; ++pass)
    {
        // Noted before the pass: if the count has not moved afterwards, the sizes have settled. If
        // the last pass still moved it, the noted count is out of date and the next Tick lays out
        // again.
        m_laidOutAt = Redraw::Count();
        for (LayoutElement* layout : m_layouts)
            layout->Arrange();
        if (m_laidOutAt == Redraw::Count())
            break;
    }
}

void CanvasTree::Tick()
{
    if (m_laidOutAt != Redraw::Count() || m_laidOutFor != Canvas::ScreenSize())
        LayOut();
}

} // namespace engine
