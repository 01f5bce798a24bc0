/*
 * Turns a JSON document into a subtree of nodes. Decode parses it; the first instantiation expands
 * it, and later ones reuse that expansion. Build walks the expanded data, creating nodes and
 * components and queuing each component with its data, and the fields are loaded once the whole
 * subtree exists. The root stays inactive throughout, and Instantiate applies its active flag
 * last.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layer.h"
#include "engine/scene/PrefabExpansion.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace engine
{
namespace
{

// Other keys of a node must name a component, so a new node property has to be listed here or
// Build rejects it.
constexpr std::string_view NodeKeys[] = {"name",   "active", "layer", "position", "rotation", "scale",
                                         "anchor", "pivot",  "size",  "margin",   "children"};

struct NamedAnchor
{
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Corners are fractions of the parent with y pointing up, so top is 1. Where min and max differ on
// an axis, the node stretches along it.
constexpr NamedAnchor NamedAnchors[] = {
    {"center", {0.5, 0.5}, {0.5, 0.5}}, {"left", {0, 0.5}, {0, 0.5}},      {"right", {1, 0.5}, {1, 0.5}},
    {"top", {0.5, 1}, {0.5, 1}},        {"bottom", {0.5, 0}, {0.5, 0}},    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}},   {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},        {"stretch-top", {0, 1}, {1, 1}},   {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-left", {0, 0}, {0, 1}},   {"stretch-right", {1, 0}, {1, 1}}, {"stretch-x", {0, 0.5}, {1, 0.5}},
    {"stretch-y", {0.5, 0}, {0.5, 1}}};

Anchors ReadAnchors(const Data& data)
{
    Anchors anchors;
    if (const Data* anchor = data.Find("anchor"); anchor && anchor->IsString())
    {
        const auto* named = std::ranges::find(NamedAnchors, anchor->AsString(), &NamedAnchor::name);
        if (named == std::end(NamedAnchors))
            anchor->Fail("unknown anchor");
        // The pivot follows the anchor unless the document gives one: top-left gets (0, 1),
        // stretch-top gets (0.5, 1).
        anchors = {named->min, named->max, (named->min + named->max) * 0.5f};
    }
    else if (anchor)
    {
        const auto corners = anchor->As<Vec4>();
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    anchors.pivot = data.Get("pivot", anchors.pivot);
    return anchors;
}

void ReadPlacement(const Data& data, Node& node)
{
    const Anchors anchors = ReadAnchors(data);
    Vec3 position = data.Get("position", Vec3(0));
    Vec2 size = data.Get("size", Vec2(0));
    const Vec4 margin = data.Get("margin", Vec4(0));
    // A margin is written left, top, right, bottom, so the low corner takes x and w.
    const Vec2 lowMargin{margin.x, margin.w};
    const Vec2 highMargin{margin.z, margin.y};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (anchors.min[axis] == anchors.max[axis])
            continue;
        // Along a stretched axis the margins decide, so that a stretched use of a sized piece fills its parent.
        size[axis] = -(lowMargin[axis] + highMargin[axis]);
        // Margins 10 and 30 with pivot 0.5 give size -40 and shift -10: in a parent 200 wide, a
        // node 160 wide that starts 10 from the left edge and ends 30 from the right.
        position[axis] += glm::mix(lowMargin[axis], -highMargin[axis], anchors.pivot[axis]);
    }
    node.SetAnchors(anchors);
    // This call is for z alone: SetAnchoredPosition keeps the stored z and replaces x and y, so it
    // has to follow.
    node.SetLocalPosition({0, 0, position.z});
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    node.SetLocalRotation(FromEuler(data.Get("rotation", Vec3(0))));
    node.SetLocalScale(data.Get("scale", Vec3(1)));
}

using PendingFields = std::vector<std::pair<Component*, const Data*>>;

void Build(const Data& data, Node& node, PendingFields& pending)
{
    if (const Data* layer = data.Find("layer"))
        node.SetLayer(Layer::Named(layer->AsString()));
    ReadPlacement(data, node);
    for (const Data& member : data.Members())
    {
        const std::string_view key = member.Key();
        if (std::ranges::find(NodeKeys, key) != std::end(NodeKeys))
            continue;
        // The part after # is cut off, so one node can hold several components of a type under
        // different keys: Image#2 looks up Image.
        const ComponentFactory factory = Service<ComponentRegistry>().Find(key.substr(0, key.find('#')));
        if (!factory)
            member.Fail("neither a property of nodes nor a registered component");
        pending.emplace_back(&node.AddComponent(factory), &member);
    }
    if (const Data* children = data.Find("children"))
        for (const Data& child : children->Elements())
            Build(child, *Node::Create(child.Get<std::string>("name", ""), &node, child.Get("active", true)), pending);
}

} // namespace

AssetPtr<Prefab> Prefab::Decode(std::string bytes, std::string_view fileName)
{
    auto prefab = std::make_shared<Prefab>();
    Data& source = prefab->m_source = Data::Parse(bytes, fileName);
    // InstantiateInactive reads the name unconditionally, so a document without one takes its
    // file's stem: panel.json becomes panel.
    if (!source.Find("name"))
        source.Set("name", source.MakeString(std::filesystem::path(fileName).stem()));
    return prefab;
}

Ref<Node> Prefab::Instantiate(Ref<Node> parent) const
{
    const Ref<Node> root = InstantiateInactive(parent);
    if (root)
        root->SetActive(m_expanded->Get("active", true));
    return root;
}

Ref<Node> Prefab::InstantiateInactive(Ref<Node> parent) const
{
    const Ref<Node> root = Node::Create("", parent, false);
    try
    {
        // If expansion throws, m_expanded stays empty and the next call tries again.
        if (!m_expanded)
            m_expanded = ExpandPrefab(m_source);
        root->SetName((*m_expanded)["name"].AsString());
        // Fields come last, because they may point at any node of the subtree.
        PendingFields pending;
        Build(*m_expanded, *root, pending);
        for (const auto& [component, data] : pending)
            Fields::Load(*component, *data);
    }
    catch (const DataError& error)
    {
        Console::Error(error.what());
        // Destroying the half-built subtree also empties root, which is what callers test for
        // failure.
        root->DestroyNow();
    }
    return root;
}

} // namespace engine
