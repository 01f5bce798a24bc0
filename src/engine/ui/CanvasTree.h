#pragma once

#include "engine/core/System.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace engine
{

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class LayoutElement;
class PointerFilter;
class PointerListener;

// The active nodes of all canvases with their components sorted out, so that drawing, hit tests and layout need not
// search the scene. It is read anew when the scene's structure has changed. It also runs the layouts.
class CanvasTree final : public System
{
public:
    struct Drawn
    {
        Graphic* graphic = nullptr;
        // The same object, if it answers the pointer in places.
        PointerListener* listener = nullptr;
    };

    // A node. Its descendants follow it, up to `end`.
    struct Entry
    {
        Node* node = nullptr;
        size_t end = 0;
        size_t firstDrawn = 0;
        size_t drawnCount = 0;
        CanvasGroup* group = nullptr;
        Control* control = nullptr;
        PointerFilter* filter = nullptr;
        bool listens = false;
        bool clips = false;
    };

    struct Root
    {
        Canvas* canvas = nullptr;
        size_t entry = 0;
    };

    CanvasTree() : System(Phase::Layout) {}

    // From back to front. What this leads to is good until the scene changes.
    std::span<const Root> Roots();
    const Entry& At(size_t index) const { return m_entries[index]; }
    std::span<const Drawn> DrawnOf(const Entry& entry) const
    {
        return std::span(m_drawn).subspan(entry.firstDrawn, entry.drawnCount);
    }

    void LayOut();

private:
    void Tick() override;
    void FindCanvases(Node& node);
    void Add(Node& node);
    void Classify(Component& component, Entry& entry);

    std::vector<Root> m_roots;
    std::vector<Entry> m_entries;
    std::vector<Drawn> m_drawn;
    // Children before their parents.
    std::vector<LayoutElement*> m_layouts;
    uint64_t m_structureStamp = 0;
    uint64_t m_laidOutAt = 0;
    Vec2 m_laidOutFor{0};
};

} // namespace engine
