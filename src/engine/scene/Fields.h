#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Data.h"
#include "engine/io/Resources.h"
#include "engine/scene/Component.h"

#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

// Takes a component's list of members, and either fills them from JSON or copies them into a clone:
//
//   void Slider::Describe(Fields& field)
//   {
//       field("value", m_value);   // anything that Data can Read
//       field("fill", m_fill);     // a Ref: a path from this node
//       field("knob", m_knob);     // an AssetPtr: a resource path
//       field("axis", m_axis, {"horizontal", "vertical"});
//   }
class Fields
{
public:
    using Counterparts = std::unordered_map<const Tracked*, Tracked*>;

    static void Load(Component& component, const Data& data);
    static void Copy(Component& source, Component& copy, const Counterparts& counterparts);

    template <class T>
    void operator()(std::string_view name, T& member)
    {
        if (const Data* value = Visit(name, member))
            ReadMember(*value, member);
    }

    // An enumeration, written as one of `names`, which follow the order of its values.
    template <class T>
    void operator()(std::string_view name, T& member, std::initializer_list<std::string_view> names)
    {
        if (const Data* value = Visit(name, member))
            member = static_cast<T>(value->AsChoice(names));
    }

    // A member that a clone takes over but JSON cannot set.
    template <class T>
    void CloneOnly(T& member)
    {
        if (!m_data)
            Visit({}, member);
    }

private:
    Fields() = default;

    // Copying takes two rounds: the first notes where the source's members are, the second fills the copy's.
    template <class T>
    const Data* Visit(std::string_view name, T& member)
    {
        if (m_data)
            return Take(name);
        if (!m_counterparts)
            m_sources.push_back(&member);
        else
        {
            member = *static_cast<const T*>(m_sources.at(m_nextSource++));
            Repoint(member);
        }
        return nullptr;
    }

    const Data* Take(std::string_view name);
    static void ReportMissingAsset(const Data& path);

    template <class T>
    void ReadMember(const Data& value, T& member) const
    {
        Read(value, member);
    }

    template <class T>
    void ReadMember(const Data& value, Ref<T>& member) const
    {
        member = value.AsString().empty() ? nullptr : m_node->TryFind<T>(value.AsString());
        if (!member && !value.AsString().empty())
            value.Fail("nothing of the right kind is at \"" + value.AsString() + "\"");
    }

    template <class T>
    void ReadMember(const Data& value, AssetPtr<T>& member) const
    {
        member = value.AsString().empty() ? nullptr : Resources::Load<T>(value.AsString());
        if (!member && !value.AsString().empty())
            ReportMissingAsset(value);
    }

    template <class T>
    void ReadMember(const Data& value, std::vector<T>& members) const
    {
        members.clear();
        for (const Data& element : value.Elements())
            ReadMember(element, members.emplace_back());
    }

    template <class T>
    void Repoint(T& /*member*/) const
    {
    }

    template <class T>
    void Repoint(Ref<T>& member) const
    {
        if (const auto found = m_counterparts->find(member.Get()); found != m_counterparts->end())
            member = static_cast<T*>(found->second);
    }

    template <class T>
    void Repoint(std::vector<Ref<T>>& members) const
    {
        for (Ref<T>& member : members)
            Repoint(member);
    }

    const Node* m_node = nullptr;
    const Data* m_data = nullptr;
    std::vector<std::string_view> m_known;

    const Counterparts* m_counterparts = nullptr;
    std::vector<const void*> m_sources;
    size_t m_nextSource = 0;
};

} // namespace engine
