/*
 * Rewrites a prefab document into plain nodes by recursion. ExpandDocument makes a scope from the
 * declared params and the caller's arguments; ExpandNode fills the node's values from that scope
 * and expands its children, once per copy for a repeat. If the node has a "use", the named prefab
 * is expanded with a scope of its own, and the node is merged over the result as a patch. The
 * depth grows by one with each such use.
 */
#include "engine/scene/PrefabExpansion.h"

#include "engine/core/Format.h"
#include "engine/io/Resources.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

// Ends the recursion when prefabs use one another in a loop.
constexpr int MaxUseDepth = 32;
constexpr int MaxRepeats = 1000;

// A scope is a JSON object of the values that "${name}" may stand for.
const Data& Lookup(const Data& scope, std::string_view name, const Data& place)
{
    const Data* value = scope.Find(name);
    if (!value)
        place.Fail(Format("there is no parameter \"{0}\"", name));
    return *value;
}

Data FilledText(const Data& value, const Data& scope)
{
    std::string text = value.AsString();
    for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open))
    {
        const size_t close = text.find('}', open);
        if (close == std::string::npos)
            value.Fail("\"${\" is not closed");
        const Data& argument = Lookup(scope, text.substr(open + 2, close - open - 2), value);
        // Text that is one placeholder and nothing else takes the argument itself, keeping its
        // kind: with n as 12, "${n}" becomes the number 12, while "Slot ${n}" becomes text.
        if (close - open + 1 == value.AsString().size() && text == value.AsString())
            return argument;
        const std::string piece = argument.IsNumber() ? Format("{0}", argument.AsNumber()) : argument.AsString();
        text.replace(open, close - open + 1, piece);
        // Continuing after the inserted piece leaves any "${" inside an argument as it is, and
        // keeps an argument that contains its own placeholder from looping.
        open += piece.size();
    }
    return value.MakeString(std::move(text));
}

// Fills values only; the keys of objects pass through unchanged.
Data Filled(const Data& value, const Data& scope)
{
    if (value.IsString())
        return FilledText(value, scope);
    if (value.IsArray())
    {
        Data list = value.MakeEmpty(Data::Kind::Array);
        for (const Data& element : value.Elements())
            list.Items().push_back(Filled(element, scope));
        return list;
    }
    if (!value.IsObject())
        return value;
    Data object = value.MakeEmpty(Data::Kind::Object);
    for (const Data& member : value.Members())
        object.Set(member.Key(), Filled(member, scope));
    return object;
}

Data& ChildrenOf(Data& node)
{
    Data* children = node.Find("children");
    return children ? *children : node.Set("children", node.MakeEmpty(Data::Kind::Array));
}

void Merge(Data& base, const Data& patch);

// A patch's child changes the base's child of its name, or else is added. Its name may be a path into the base.
void MergeChild(Data& parent, Data patch, const std::string& path)
{
    auto& children = ChildrenOf(parent).Items();
    const size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    const auto existing = std::ranges::find_if(
        children, [&](const Data& child) { return !name.empty() && child.Get<std::string>("name", "") == name; });
    const bool remove = patch.Get("remove", false);
    if (existing == children.end() && (remove || slash != std::string::npos))
        patch.Fail(Format("what is used has no child \"{0}\"", name));

    // Each level renames the patch to its own segment, so for "panel/title" the patch reaches
    // title under that name. With the full path left in, Merge would rename the child.
    patch.Set("name", patch.MakeString(name));
    if (slash != std::string::npos)
        MergeChild(*existing, std::move(patch), path.substr(slash + 1));
    else if (remove)
        children.erase(existing);
    else if (existing != children.end())
        Merge(*existing, patch);
    else
        children.push_back(std::move(patch));
}

// Null removes a key, objects merge key by key, and other values, arrays included, replace what
// was there. Children are matched by name instead.
void Merge(Data& base, const Data& patch)
{
    for (const Data& member : patch.Members())
    {
        Data* existing = base.Find(member.Key());
        if (member.Key() == "children")
        {
            for (const Data& child : member.Elements())
                MergeChild(base, child, child.Get<std::string>("name", ""));
        }
        else if (member.IsNull())
            base.Erase(member.Key());
        else if (existing && existing->IsObject() && member.IsObject())
            Merge(*existing, member);
        else
            base.Set(member.Key(), member);
    }
}

// One scope for each copy that "repeat" asks for.
std::vector<Data> Repetitions(const Data& repeat, const Data& scope)
{
    // The range includes both ends: 3 gives copies 1 to 3, from 0 to 2 gives three as well, and a
    // "from" above "to" gives none. An array gives one copy per element.
    int from = 1;
    int to = 0;
    std::string counter = "i";
    if (repeat.IsObject())
    {
        repeat.AllowOnly({"from", "to", "as", "step"});
        from = repeat.Get("from", from);
        to = repeat["to"].As<int>();
        counter = repeat.Get("as", counter);
    }
    else
        to = repeat.IsArray() ? static_cast<int>(repeat.Elements().size()) : repeat.As<int>();
    if (from < -MaxRepeats || to > MaxRepeats)
        repeat.Fail("too many copies");

    std::vector<Data> scopes;
    for (int i = from; i <= to; ++i)
    {
        Data& inner = scopes.emplace_back(scope);
        inner.Set(counter, repeat.MakeNumber(i));
        // The counter starts at 1 for an array, hence i - 1. Members set here hide parameters of
        // the same name, the counter included.
        if (repeat.IsArray())
            for (const Data& value : repeat.Elements()[i - 1].Members())
                inner.Set(value.Key(), value);
    }
    return scopes;
}

void Shift(Data& node, Vec3 by)
{
    const Vec3 position = node.Get("position", Vec3(0)) + by;
    node.Set("position", node.MakeEmpty(Data::Kind::Array)).Items() = {
        node.MakeNumber(position.x), node.MakeNumber(position.y), node.MakeNumber(position.z)};
}

Data ExpandDocument(const Data& source, const Data* arguments, int depth);
Data ExpandNode(const Data& source, const Data& scope, int depth);

void ExpandChild(const Data& source, const Data& scope, int depth, std::vector<Data>& into)
{
    if (!source.Find("repeat"))
    {
        into.push_back(ExpandNode(source, scope, depth));
        return;
    }
    // Filled with the outer scope first, so the number of copies may itself be a parameter.
    const Data repeat = Filled(source["repeat"], scope);
    const Vec3 step = repeat.IsObject() ? repeat.Get("step", Vec3(0)) : Vec3(0);
    Vec3 shift{0};
    for (const Data& inner : Repetitions(repeat, scope))
    {
        into.push_back(ExpandNode(source, inner, depth));
        // The first copy stays where it was written: a step of 40 shifts by 0, 40, 80. A zero
        // shift is skipped so that no position is written into a node that had none.
        if (shift != Vec3(0))
            Shift(into.back(), shift);
        shift += step;
    }
}

Data ExpandNode(const Data& source, const Data& scope, int depth)
{
    Data node = source.MakeEmpty(Data::Kind::Object);
    for (const Data& member : source.Members())
    {
        if (member.Key() == "children")
        {
            for (const Data& child : member.Elements())
                ExpandChild(child, scope, depth, ChildrenOf(node).Items());
        }
        else if (member.Key() != "repeat" && member.Key() != "params" && member.Key() != "note")
            node.Set(member.Key(), Filled(member, scope));
    }

    const Data* use = node.Find("use");
    if (!use)
        return node;
    const auto used = Resources::Load<Prefab>(use->AsString());
    if (!used)
        use->Fail(Format("there is no prefab \"{0}\"", use->AsString()));
    if (depth == MaxUseDepth)
        use->Fail("the prefab uses itself");
    // Expands the source as written, since the result depends on the arguments. Nothing of the
    // current scope passes over except what "with" holds.
    Data base = ExpandDocument(used->Source(), node.Find("with"), depth + 1);
    // Both have done their work; left in, Merge would copy them into the result.
    node.Erase("use");
    node.Erase("with");
    Merge(base, node);
    return base;
}

Data ExpandDocument(const Data& source, const Data* arguments, int depth)
{
    Data scope = source.Get("params", source.MakeEmpty(Data::Kind::Object));
    if (arguments)
    {
        for (const Data& argument : arguments->Members())
        {
            // Called for its failure alone: an argument that "params" does not declare is an
            // error.
            Lookup(scope, argument.Key(), argument);
            scope.Set(argument.Key(), argument);
        }
    }
    return ExpandNode(source, scope, depth);
}

} // namespace

Data ExpandPrefab(const Data& source)
{
    return ExpandDocument(source, nullptr, 0);
}

} // namespace engine
