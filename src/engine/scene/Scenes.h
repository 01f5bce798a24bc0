#pragma once

#include "engine/core/System.h"
#include "engine/scene/Prefab.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

// A scene on its way in.
class SceneLoad
{
public:
    // The progress of a scene that is built and waits to be activated.
    static constexpr float Ready = 0.9f;

    SceneLoad(std::string name, AssetPtr<Prefab> scene);

    float Progress() const { return m_progress; }
    // The scene is active, or, if the load was dropped or failed, never will be.
    bool IsDone() const { return m_progress == 1 || m_dropped; }
    bool WasDropped() const { return m_dropped; }

    // While this is off the load stays at Ready.
    void AllowActivation(bool allow) { m_activationAllowed = allow; }
    void Drop();

private:
    friend class Scenes;

    std::string m_name;
    AssetPtr<Prefab> m_scene;
    Ref<Node> m_built;
    float m_progress = 0;
    bool m_activationAllowed = true;
    bool m_dropped = false;
};

// The service that changes scene. A scene is a prefab whose children become the roots; one is active at a time, and
// it replaces every root that is not kept across scenes.
class Scenes final : public System
{
public:
    Scenes() : System(Phase::Outside) {}

    // Empty when there is none.
    const std::string& ActiveName() const { return m_activeName; }

    // At once. False, with the old scene still there, when the asset has a mistake.
    bool Load(std::string name, const Prefab& scene);
    std::shared_ptr<SceneLoad> LoadAsync(std::string name, AssetPtr<Prefab> scene);
    void Unload();

private:
    void Tick() override;
    void Advance(SceneLoad& load);
    void Activate(std::string name, Node& built);

    std::string m_activeName;
    std::vector<std::shared_ptr<SceneLoad>> m_loads;
};

} // namespace engine
