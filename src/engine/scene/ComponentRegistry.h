#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine
{

// The component classes that JSON may name. It is a service, and starts out with the engine's own.
class ComponentRegistry
{
public:
    ComponentRegistry();

    template <class T>
    void Add(std::string name)
    {
        m_factories[std::move(name)] = &MakeComponent<T>;
    }

    // Null for an unknown name.
    ComponentFactory Find(std::string_view name) const;

private:
    std::map<std::string, ComponentFactory, std::less<>> m_factories;
};

// Each stands in its own folder.
void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterUIComponents(ComponentRegistry& registry);
void RegisterAnimationComponents(ComponentRegistry& registry);
void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace engine
