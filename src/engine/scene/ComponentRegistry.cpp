/*
 * Maps class names to factories, filled with the engine's own at construction; a later Add under
 * the same name replaces the earlier factory.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine
{

ComponentRegistry::ComponentRegistry()
{
    RegisterRenderComponents(*this);
    RegisterUIComponents(*this);
    RegisterAnimationComponents(*this);
    RegisterAudioComponents(*this);
}

ComponentFactory ComponentRegistry::Find(std::string_view name) const
{
    const auto found = m_factories.find(name);
    return found == m_factories.end() ? nullptr : found->second;
}

} // namespace engine
