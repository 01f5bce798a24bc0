#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine
{

// One run of the engine: the tree of nodes and the frame that drives it. There is one at a time; it needs no window.
// When it ends, so do all nodes and services.
class World
{
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    // One frame, short of drawing it.
    void Step(float seconds);

    const std::vector<std::unique_ptr<Node>>& Roots() const { return m_top->Children(); }
    // The path begins with a root's name. Empty when there is nothing there.
    template <class T = Node>
    static Ref<T> TryFind(std::string_view path)
    {
        return Current().m_top->TryFind<T>(path);
    }
    // On active nodes, in the order of the tree.
    template <class T>
    static std::vector<Ref<T>> FindAll()
    {
        return Current().m_top->GetComponentsInChildren<T>();
    }
    template <class T>
    static Ref<T> FindFirst()
    {
        return Current().m_top->GetComponentInChildren<T>();
    }

    // Changes whenever something is switched, added, moved in the tree or removed: a key for cached lists.
    uint64_t StructureStamp() const { return m_structureStamp; }

    // Destroys every root that is not kept across scenes.
    void ClearScene();

private:
    friend class Component;
    friend class Node;

    Node& Top() { return *m_top; }
    void NoteStructureChange();
    void Enlist(Component& component) { m_behaving.emplace_back(&component); }
    template <class Hook>
    void RunHooks(const char* what, Hook hook);
    // Runs all their hooks before any of them goes.
    void DestroyTogether(std::vector<Ref<Node>> nodes);
    void FinishDestruction();

    std::unique_ptr<Node> m_top;
    // Woken components that may still start or update.
    std::vector<Ref<Component>> m_behaving;
    std::vector<Ref<Node>> m_doomed;
    std::vector<std::unique_ptr<Node>> m_dead;
    uint64_t m_structureStamp = 1;
};

} // namespace engine
