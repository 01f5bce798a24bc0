#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>
#include <utility>

namespace engine
{

class Fields;

// A behaviour or a look attached to a node.
class Component : public Tracked
{
public:
    Node& GetNode() const { return *m_node; }

    void SetEnabled(bool enabled);
    // Enabled, on an active node, and told so.
    bool IsRunning() const { return m_running; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return m_node->GetComponent<T>();
    }
    template <class T = Node>
    Ref<T> Find(std::string_view path) const
    {
        return m_node->Find<T>(path);
    }
    template <class T = Node>
    Ref<T> TryFind(std::string_view path) const
    {
        return m_node->TryFind<T>(path);
    }

    // Routines end with the component; switching it off does not stop them.
    RoutineHandle StartRoutine(Routine routine) const { return engine::StartRoutine(*this, std::move(routine)); }
    RoutineHandle After(double seconds, std::function<void()> action) const;
    void StopRoutines() const { engine::StopRoutines(*this); }

protected:
    // Lists the members that JSON may set and that a clone takes over.
    virtual void Describe(Fields& /*fields*/) {}

    // Once, as soon as the node is active; its children have woken already.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if it woke. The rest of what is being destroyed is still there.
    virtual void OnDestroy() {}

    // Sets a member that affects the picture. True when that changed it.
    template <class T, class U>
    bool Change(T& member, U&& value)
    {
        if (member == value)
            return false;
        member = std::forward<U>(value);
        m_node->RequestRedraw();
        return true;
    }

private:
    friend class Fields;
    friend class Node;
    friend class World;

    // Every frame while running, in the order of waking. A class that overrides neither leaves the frame loop.
    virtual void OnUpdate() { m_updates = false; }
    virtual void OnLateUpdate() { m_updatesLate = false; }

    // Runs the hooks that the node's state and the enabled flag now call for.
    void Settle();

    Node* m_node = nullptr;
    ComponentFactory m_factory = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_running = false;
    bool m_started = false;
    bool m_updates = true;
    bool m_updatesLate = true;
};

} // namespace engine
