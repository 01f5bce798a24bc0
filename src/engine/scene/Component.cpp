/*
 * Brings a component's hooks in line with its enabled flag and its node's state.
 */
#include "engine/scene/Component.h"

#include "engine/core/Console.h"
#include "engine/scene/World.h"

namespace engine
{

void Component::SetEnabled(bool enabled)
{
    if (Change(m_enabled, enabled))
    {
        World::Current().NoteStructureChange();
        Settle();
    }
}

RoutineHandle Component::After(double seconds, std::function<void()> action) const
{
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::Settle()
{
    // Waking depends on the node alone, so a disabled component on an active node still wakes,
    // just before it could first be enabled.
    if (!m_awake && m_node->IsActive())
    {
        m_awake = true;
        World::Current().Enlist(*this);
        Console::Guard("Waking a component", [this] { OnWake(); });
    }
    if (const bool run = m_enabled && m_node->IsActive(); run != m_running)
    {
        // Set before the hook, so a nested Settle does not run it twice.
        m_running = run;
        Console::Guard("Switching a component", [this, run] { run ? OnEnable() : OnDisable(); });
    }
}

} // namespace engine
