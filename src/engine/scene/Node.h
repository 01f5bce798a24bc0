#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent()
{
    return std::make_unique<T>();
}

// How a node's rectangle hangs in its parent's. Anchors and pivot are fractions, from the lower left.
struct Anchors
{
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    Vec2 pivot{0.5f};

    friend bool operator==(const Anchors&, const Anchors&) = default;
};

// An object of the scene: a named place in the tree that carries components. Every node also has an anchored
// rectangle, which is a mere point unless it is given a size.
class Node final : public Tracked
{
public:
    ~Node() override;

    // Without a parent the node is a root of the current scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {}, bool active = true);
    // Copies the subtree with its local placement. References inside it point into the copy; handlers are not copied.
    Ref<Node> Clone(Ref<Node> parent) const;

    // At the end of the frame.
    void Destroy();
    // Refs go empty at once, but the memory lasts the frame, so a caller further up the stack can finish.
    void DestroyNow();
    bool IsDoomed() const { return m_doomed; }
    // Lets a root outlive changes of scene.
    void KeepAcrossScenes() { m_persistent = true; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    // Active, and so is every ancestor.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);
    // For a component whose look has changed.
    void RequestRedraw() const;

    // The tree.

    Ref<Node> Parent() const;
    // Keeps the local placement; the node becomes the last child.
    void SetParent(Ref<Node> parent);
    void SetParentKeepingWorld(Ref<Node> parent);
    // A node is within itself.
    bool IsWithin(const Node& ancestor) const;
    // Not to be walked while the tree may change: ChildRefs is a copy for that.
    const std::vector<std::unique_ptr<Node>>& Children() const { return m_children; }
    std::vector<Ref<Node>> ChildRefs() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Later siblings draw above earlier ones.
    void MoveToFront();

    // The node at a path such as "Image/Btn_Close" or "../Group", active or not, or its component of class T.
    template <class T = Node>
    Ref<T> TryFind(std::string_view path) const
    {
        Node* node = Walk(path);
        if constexpr (std::same_as<T, Node>)
            return node;
        else
            return node ? node->GetComponent<T>() : nullptr;
    }
    // The same for what must be there: its absence is logged.
    template <class T = Node>
    Ref<T> Find(std::string_view path) const
    {
        const Ref<T> found = TryFind<T>(path);
        if (!found)
            ReportMissing(path);
        return found;
    }

    // Components.

    template <class T>
    Ref<T> AddComponent()
    {
        return static_cast<T*>(&AddComponent(&MakeComponent<T>));
    }
    Component& AddComponent(ComponentFactory factory);
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    // On this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParents() const
    {
        const Ref<T> own = GetComponent<T>();
        return own || !m_parent ? own : m_parent->GetComponentInParents<T>();
    }
    // On this node and below it, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> found;
        for (Component* component : CollectComponents(includeInactive))
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // Placement.

    Vec3 LocalPosition() const { return m_offset + Vec3(AnchorPoint(), 0); }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 ToLocal(Vec3 world) const;

    // The rectangle.

    const Anchors& GetAnchors() const { return m_anchors; }
    void SetAnchors(const Anchors& anchors);
    // Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return m_offset; }
    void SetAnchoredPosition(Vec2 position);
    // What the rectangle is larger than the span of its anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    Rect LocalRect() const { return {-m_anchors.pivot * Size(), (1.0f - m_anchors.pivot) * Size()}; }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class World;

    explicit Node(std::string name);

    Node* Walk(std::string_view path) const;
    void ReportMissing(std::string_view path) const;
    std::vector<Component*> CollectComponents(bool includeInactive) const;
    std::unique_ptr<Node> Detach();
    // Brings the subtree's active flags up to date, then runs the hooks that this calls for.
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void RunDestroyHooks();
    void ExpireAll();

    template <class T>
    void Place(T& member, const T& value);
    void InvalidatePlacement();
    void RefreshPlacement() const;
    Vec2 AnchorPoint() const;

    std::string m_name;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_doomed = false;
    bool m_dying = false;
    bool m_persistent = false;

    // Null only for the World's own node, the parent of the roots.
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_offset{0};
    Quat m_rotation = NoRotation;
    Vec3 m_scale{1};
    Anchors m_anchors;
    Vec2 m_sizeDelta{0};

    mutable bool m_placementStale = true;
    mutable Vec2 m_size{0};
    mutable Mat4 m_worldMatrix{1};
};

} // namespace engine
