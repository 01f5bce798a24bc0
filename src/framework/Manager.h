#pragma once

#include "engine/io/Resources.h"
#include "engine/scene/Prefab.h"
#include "framework/SingletonMono.h"

namespace hexleap
{

// The base of a manager that is made from the prefab "Prefabs/" + its class name, which must carry a T at its root.
template <class T>
class Manager : public SingletonMono<T>
{
public:
    // Throws when there is no such prefab.
    static T& Instance()
    {
        if (!Manager::Existing())
        {
            if (const auto prefab = Resources::Load<Prefab>("Prefabs/" + ShortTypeName(typeid(T))))
                prefab->Instantiate();
        }
        return *Manager::Existing();
    }

    virtual void Init() = 0;
    virtual void UnInit() = 0;
};

} // namespace hexleap
