/*
 * Runs the frame and the end of nodes. Step ticks the systems phase by phase, with component
 * starts, updates and late updates between them, and finishes destruction before layout.
 * Destruction has two halves: DestroyTogether runs the hooks, detaches the nodes and expires them,
 * while their memory waits in m_dead until FinishDestruction.
 */
#include "engine/scene/World.h"

#include "engine/core/Console.h"
#include "engine/core/Redraw.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

#include <stdexcept>
#include <utility>

namespace engine
{
namespace
{

World* g_current = nullptr;

} // namespace

World::World() : m_top(new Node(""))
{
    if (g_current)
        throw std::logic_error("there is a World already");
    g_current = this;
    m_top->m_active = true;
}

World::~World()
{
    // A farewell hook may make new nodes.
    do
    {
        DestroyTogether(m_top->ChildRefs());
        FinishDestruction();
    } while (!Roots().empty());
    // Services are reset while g_current is still set, so that their teardown can still call
    // Current().
    ResetServices();
    g_current = nullptr;
}

World& World::Current()
{
    if (!g_current)
        throw std::logic_error("there is no World");
    return *g_current;
}

// A component destroyed or stopped earlier in the pass is skipped, because its Ref and m_running
// are tested at its turn.
template <class Hook>
void World::RunHooks(const char* what, Hook hook)
{
    // By index: a hook may wake further components.
    for (size_t i = 0; i < m_behaving.size(); ++i) // NOLINT(modernize-loop-convert)
        if (Component* component = m_behaving[i].Get(); component && component->m_running)
            Console::Guard(what, [&] { hook(*component); });
}

void World::Step(float seconds)
{
    Time::Advance(seconds);
    System::TickAll(Phase::Input);
    System::TickAll(Phase::Pointer);
    System::TickAll(Phase::Outside);
    // The flag is set before OnStart runs, so a start that throws is not repeated.
    RunHooks("Starting a component", [](Component& component) {
        if (!std::exchange(component.m_started, true))
            component.OnStart();
    });
    RunHooks("An update", [](Component& component) {
        if (component.m_started && component.m_updates)
            component.OnUpdate();
    });
    System::TickAll(Phase::Routines);
    System::TickAll(Phase::Animation);
    RunHooks("A late update", [](Component& component) {
        if (component.m_started && component.m_updatesLate)
            component.OnLateUpdate();
    });
    FinishDestruction();
    std::erase_if(m_behaving, [](const Ref<Component>& c) { return !c || !(c->m_updates || c->m_updatesLate); });
    System::TickAll(Phase::Layout);
}

void World::ClearScene()
{
    auto roots = m_top->ChildRefs();
    std::erase_if(roots, [](const Ref<Node>& root) { return root->m_persistent; });
    DestroyTogether(std::move(roots));
}

void World::NoteStructureChange()
{
    ++m_structureStamp;
    Redraw::Request();
}

void World::DestroyTogether(std::vector<Ref<Node>> nodes)
{
    // Claims the nodes: one listed twice, or destroyed again from a hook, is already dying and
    // drops out.
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node || std::exchange(node->m_dying, true); });
    for (const Ref<Node>& node : nodes)
        if (node)
            node->RefreshActive();
    for (const Ref<Node>& node : nodes)
        if (node)
            node->RunDestroyHooks();
    for (const Ref<Node>& node : nodes)
    {
        // One that lay below another of them has gone with it.
        if (!node)
            continue;
        // Kept in memory for now, since the call may come from one of the node's own methods.
        m_dead.push_back(node->Detach());
        node->ExpireAll();
    }
}

void World::FinishDestruction()
{
    // Hooks may doom further nodes, so each batch is taken out of m_doomed and the loop runs until
    // none are left.
    while (!m_doomed.empty())
        DestroyTogether(std::exchange(m_doomed, {}));
    SweepRoutines();
    // Moved out before clearing, so a destructor that adds to m_dead does not touch the vector
    // being cleared.
    std::exchange(m_dead, {}).clear();
}

} // namespace engine
