#pragma once

#include "engine/core/Service.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace hexleap
{

// The base of the managers: one component of class T, made on first use or placed in a scene, for the whole run.
template <class T>
class SingletonMono : public Component
{
public:
    static T& Instance()
    {
        if (!Existing())
            Node::Create(ShortTypeName(typeid(T)))->template AddComponent<T>();
        return *Existing();
    }

    // Empty when there is none; never makes one.
    static Ref<T> Existing() { return Service<Slot>().m_sInstance_; }

    static void Destroy()
    {
        if (const Ref<T> instance = Existing())
            instance->GetNode().DestroyNow();
    }

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

protected:
    // An override calls this first. A second component of the class stays alive, but is not the instance.
    void OnWake() override
    {
        if (Existing())
            return;
        Service<Slot>().m_sInstance_ = static_cast<T*>(this);
        GetNode().KeepAcrossScenes();
    }

private:
    struct Slot
    {
        Ref<T> m_sInstance_;
    };
};

} // namespace hexleap
