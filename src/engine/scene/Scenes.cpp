/*
 * Changes scenes by building the new one aside, inactive and under a holder node, and then moving
 * the holder's children to the top in place of the old roots. Load does this in one call;
 * LoadAsync queues it for Tick, which takes a queued load one stage further at a time.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/World.h"

#include <utility>

namespace engine
{
namespace
{

constexpr float Begun = 0.3f;

Ref<Node> BuildAside(const Prefab& scene)
{
    const Ref<Node> built = scene.InstantiateInactive();
    if (built)
    {
        built->SetName("(scene being loaded)");
        // Otherwise a scene change while it waits would destroy it with the old roots.
        built->KeepAcrossScenes();
    }
    return built;
}

} // namespace

SceneLoad::SceneLoad(std::string name, AssetPtr<Prefab> scene) : m_name(std::move(name)), m_scene(std::move(scene)) {}

void SceneLoad::Drop()
{
    if (IsDone())
        return;
    m_dropped = true;
    if (m_built)
        m_built->DestroyNow();
}

bool Scenes::Load(std::string name, const Prefab& scene)
{
    const Ref<Node> built = BuildAside(scene);
    if (!built)
        return false;
    Activate(std::move(name), *built);
    return true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, AssetPtr<Prefab> scene)
{
    return m_loads.emplace_back(std::make_shared<SceneLoad>(std::move(name), std::move(scene)));
}

void Scenes::Unload()
{
    m_activeName.clear();
    World::Current().ClearScene();
}

void Scenes::Tick()
{
    // Iterates over a copy, because hooks run by an activation may call LoadAsync and change
    // m_loads.
    for (const auto& load : std::vector(m_loads))
        if (!load->IsDone())
            Advance(*load);
    std::erase_if(m_loads, [](const auto& load) { return load->IsDone(); });
}

void Scenes::Advance(SceneLoad& load)
{
    if (load.m_progress == 0)
        load.m_progress = Begun;
    else if (load.m_progress == Begun)
    {
        load.m_built = load.m_scene ? BuildAside(*load.m_scene) : nullptr;
        load.m_dropped = !load.m_built;
        if (load.m_built)
            load.m_progress = SceneLoad::Ready;
    }
    else if (load.m_activationAllowed)
    {
        // Set before Activate, so that hooks of the waking scene find the load done and Drop
        // leaves it alone.
        load.m_progress = 1;
        Activate(load.m_name, *load.m_built);
    }
}

void Scenes::Activate(std::string name, Node& built)
{
    Unload();
    m_activeName = std::move(name);
    // All roots are in place before the first one wakes, so that it can find the others.
    std::vector<Ref<Node>> toWake;
    for (const Ref<Node>& root : built.ChildRefs())
    {
        if (root->IsActiveSelf())
            toWake.push_back(root);
        root->SetActive(false);
        root->SetParent(nullptr);
    }
    built.DestroyNow();
    // A hook of one root may destroy a later one, which empties its Ref.
    for (const Ref<Node>& root : toWake)
        if (root)
            root->SetActive(true);
}

} // namespace engine
