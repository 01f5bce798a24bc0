#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Callback.h"
#include "framework/resources/AssetBundleHandle.h"
#include "framework/resources/ResourcePathInfo.h"

namespace hexleap
{

// The handle of a scene that is loaded from its package. When it is loaded again, it still reads done.
class ResourceAsyncScene final : public Async
{
public:
    using ProgressUpdate = Callback<std::shared_ptr<SceneLoad>>;

    // Counts a use and begins a load. `entry` is null for a path that is not listed.
    void Load(const std::string& path, const ResourcePath* entry, ProgressUpdate progressUpdate,
              Callback<> loadCompleted);
    using Async::Load;
    // Gives up a load whose activation is being held, or is going to be.
    void DropIfHeld();
    void Unload() override;
    void OnNew() override;

private:
    Routine _LoadAssetFromBundle(ResourcePath entry, ProgressUpdate progressUpdate, Callback<> loadCompleted);
    static Routine _ReportProgress(std::shared_ptr<SceneLoad> load, ProgressUpdate progressUpdate);

    AssetBundleHandle* assetBundleAsync = nullptr;
    RoutineHandle m_heldRoutine;
    std::shared_ptr<SceneLoad> m_heldLoad;
};

} // namespace hexleap
