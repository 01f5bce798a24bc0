/*
 * Keeps the tree of nodes: who owns whom, what is active, and what a path leads to. Each parent
 * owns its children, and the roots hang from the World's own node. Changes of activity or parent
 * go through RefreshActive, which first updates the flags of the whole subtree and only then lets
 * components run their hooks. Clone builds an inactive copy, fills it, and moves it into place
 * before switching it on.
 */
#include "engine/scene/Node.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Redraw.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace engine
{

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent, bool active)
{
    Node& home = parent ? *parent : World::Current().Top();
    Node& node = *home.m_children.emplace_back(new Node(std::move(name)));
    node.m_parent = &home;
    node.m_layer = home.m_layer;
    node.m_activeSelf = active;
    // A new node starts out inactive, so this is what switches it on if its parent is active.
    node.RefreshActive();
    return &node;
}

Ref<Node> Node::Clone(Ref<Node> parent) const
{
    Fields::Counterparts counterparts;
    const auto copyTree = [&counterparts](const auto& self, const Node& source, Ref<Node> under) -> Ref<Node> {
        // The copied root has no parent here and so is made inactive. Nodes below keep their own
        // flag but stay inactive under it.
        const Ref<Node> copy = Create(source.m_name, under, under && source.m_activeSelf);
        counterparts[&source] = copy.Get();
        copy->m_layer = source.m_layer;
        copy->m_offset = source.m_offset;
        copy->m_rotation = source.m_rotation;
        copy->m_scale = source.m_scale;
        copy->m_anchors = source.m_anchors;
        copy->m_sizeDelta = source.m_sizeDelta;
        for (const auto& component : source.m_components)
            counterparts[component.get()] = &copy->AddComponent(component->m_factory);
        for (const auto& child : source.m_children)
            self(self, *child, copy);
        return copy;
    };

    // Made as an inactive root, so that nothing wakes half-copied and a node can be cloned into itself.
    const Ref<Node> copy = copyTree(copyTree, *this, nullptr);
    // Waits until the whole tree exists, since a Ref may point to a node or component that was
    // copied later than its holder.
    for (Component* source : CollectComponents(true))
        Fields::Copy(*source, static_cast<Component&>(*counterparts[source]), counterparts);
    copy->SetParent(parent);
    // Only now can the copy become active, so its components wake with their members filled and
    // the right parent.
    copy->SetActive(m_activeSelf);
    return copy;
}

void Node::Destroy()
{
    // The flag keeps a node that is destroyed twice from being queued twice.
    if (!std::exchange(m_doomed, true))
        World::Current().m_doomed.emplace_back(this);
}

void Node::DestroyNow()
{
    World::Current().DestroyTogether({this});
}

void Node::RunDestroyHooks()
{
    // Clearing the flag makes OnDestroy run at most once, and not at all for a component that
    // never woke.
    for (Component* component : CollectComponents(true))
        if (std::exchange(component->m_awake, false))
            Console::Guard("Destroying a component", [component] { component->OnDestroy(); });
}

void Node::ExpireAll()
{
    Expire();
    for (const auto& component : m_components)
        component->Expire();
    for (const auto& child : m_children)
        child->ExpireAll();
}

std::string Node::Path() const
{
    // Parent is null for a root, so the World's own node adds nothing: B under root A gives "A/B".
    return Parent() ? m_parent->Path() + "/" + m_name : m_name;
}

void Node::SetLayer(int layer)
{
    if (std::exchange(m_layer, layer) != layer)
        RequestRedraw();
}

void Node::SetActive(bool active)
{
    if (std::exchange(m_activeSelf, active) != active)
        RefreshActive();
}

void Node::RequestRedraw() const
{
    if (m_active)
        Redraw::Request();
}

void Node::RefreshActive()
{
    // Held as Refs because a hook may destroy components that are still waiting their turn.
    std::vector<Ref<Component>> affected;
    const bool wasActive = m_active;
    SpreadActive(affected);
    // Also covers a move between two active parents, where no flag changes but the structure does.
    if (wasActive || m_active)
        World::Current().NoteStructureChange();
    for (const Ref<Component>& component : affected)
        if (component)
            component->Settle();
}

void Node::SpreadActive(std::vector<Ref<Component>>& affected)
{
    // Reads the parent's finished flag, so a parent must be settled before its children.
    const bool active = m_activeSelf && !m_dying && m_parent && m_parent->m_active;
    // The nodes below depend on this flag and their own, so if it stays the same there is nothing
    // to pass down.
    if (std::exchange(m_active, active) == active)
        return;
    // Children are listed before the node's own components, which makes them wake first.
    for (const auto& child : m_children)
        child->SpreadActive(affected);
    for (const auto& component : m_components)
        affected.emplace_back(component.get());
}

Ref<Node> Node::Parent() const
{
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

// The result is the node's only owner, so the caller must put it into a list again. m_parent still
// names the old parent.
std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(Ref<Node> parent)
{
    Node& home = parent ? *parent : World::Current().Top();
    // A node inside its own subtree would own itself and be cut off from the tree. The node itself
    // counts as inside.
    if (home.IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");
    if (m_dying)
        return;
    std::unique_ptr<Node> self = Detach();
    home.m_children.push_back(std::move(self));
    m_parent = &home;
    InvalidatePlacement();
    RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::ChildRefs() const
{
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children)
        children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const
{
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = m_parent->m_children;
    // The node is among its siblings, so the upper bound is at least 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (m_dying || index == SiblingIndex())
        return;
    std::unique_ptr<Node> self = Detach();
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
    World::Current().NoteStructureChange();
}

void Node::MoveToFront()
{
    // One past the last place, which SetSiblingIndex clamps.
    SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

Node* Node::Walk(std::string_view path) const
{
    if (path.empty())
        return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // "Image/Btn_Close" gives the step "Image" and the rest "Btn_Close". A trailing slash leaves
    // an empty rest, which means the node reached.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (step == ".")
        return Walk(rest);
    // Uses m_parent rather than Parent, so ".." from a root reaches the World's node and, through
    // it, the other roots.
    if (step == "..")
        return m_parent ? m_parent->Walk(rest) : nullptr;

    // A list that is being rebuilt holds old and new entries of one name until the frame ends: prefer the new.
    Node* doomed = nullptr;
    // The first child of that name that is not doomed decides. If the rest is not found below it,
    // no namesake is tried.
    for (const auto& child : m_children)
    {
        if (child->m_name != step)
            continue;
        if (!child->m_doomed)
            return child->Walk(rest);
        doomed = child.get();
    }
    return doomed ? doomed->Walk(rest) : nullptr;
}

void Node::ReportMissing(std::string_view path) const
{
    // Walks again to tell a missing node from a node without the component.
    const char* problem = Walk(path) ? "{0}: \"{1}\" lacks the component asked for" : "{0} has no child \"{1}\"";
    Console::Error(Format(problem, Path(), path));
}

Component& Node::AddComponent(ComponentFactory factory)
{
    Component& component = *m_components.emplace_back(factory());
    // Must precede Settle, which asks the node whether it is active.
    component.m_node = this;
    // Clone uses it to make a component of the same class.
    component.m_factory = factory;
    if (m_active)
        World::Current().NoteStructureChange();
    // On an active node OnWake and OnEnable run before this returns, so they cannot see what the
    // caller sets afterwards.
    component.Settle();
    return component;
}

std::vector<Component*> Node::CollectComponents(bool includeInactive) const
{
    std::vector<Component*> found;
    const auto visit = [&](const auto& self, const Node& node) -> void {
        // Skips everything below as well, since no node under an inactive one is active.
        if (!includeInactive && !node.m_active)
            return;
        for (const auto& component : node.m_components)
            found.push_back(component.get());
        for (const auto& child : node.m_children)
            self(self, *child);
    };
    visit(visit, *this);
    return found;
}

} // namespace engine
