/*
 * Runs a component's Describe in one of two modes: loading looks each named member up in JSON,
 * while copying runs it on the source and then on the clone, matching members by position.
 * Describe must therefore list the same members in the same order both times.
 */
#include "engine/scene/Fields.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"

#include <algorithm>

namespace engine
{

void Fields::Load(Component& component, const Data& data)
{
    Fields fields;
    fields.m_node = component.m_node;
    fields.m_data = &data;
    fields("enabled", component.m_enabled);
    component.Describe(fields);

    // Describe has noted every name it asked for, so whatever is left over is unknown, such as a
    // misspelling.
    for (const Data& member : data.Members())
    {
        if (std::ranges::find(fields.m_known, member.Key()) != fields.m_known.end())
            continue;
        std::string known;
        for (const std::string_view name : fields.m_known)
            known.append(" ").append(name);
        member.Fail(Format("{0} has no such field; it has:{1}", data.Key(), known));
    }
}

void Fields::Copy(Component& source, Component& copy, const Counterparts& counterparts)
{
    Fields fields;
    source.Describe(fields);
    // Setting this switches Visit from noting members to filling them.
    fields.m_counterparts = &counterparts;
    copy.Describe(fields);
    copy.m_enabled = source.m_enabled;
}

const Data* Fields::Take(std::string_view name)
{
    m_known.push_back(name);
    return m_data->Find(name);
}

void Fields::ReportMissingAsset(const Data& path)
{
    Console::Error(Format("{0}: there is no asset \"{1}\"", path.Place(), path.AsString()));
}

} // namespace engine
