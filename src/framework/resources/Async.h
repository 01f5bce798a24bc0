#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "framework/ObjectPool.h"
#include "framework/Prelude.h"
#include "framework/resources/AssetRefCounter.h"

namespace hexleap
{

// The handle of a load that takes frames. A routine waits for it with `co_await Async::Wait(handle)`.
class Async : public AssetRefCounter, public IPoolable, public Tracked
{
public:
    bool isDone() const { return _isDone; }
    virtual float progress() const { return _isDone ? 1.0f : 0.0f; }
    // The result; empty until it is done, and when it failed.
    const AssetPtr<Asset>& Current() const { return _Current; }
    // Nothing was started, because the path is not listed.
    bool IsAbandoned() const { return m_abandoned; }

    // Ends when the load is done, abandoned or gone.
    static Routine Wait(Ref<Async> handle);

    void OnNew() override;

protected:
    AssetPtr<Asset> _Current;
    bool _isDone = false;
    bool m_abandoned = false;
};

} // namespace hexleap
