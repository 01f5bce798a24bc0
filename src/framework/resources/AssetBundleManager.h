#pragma once

#include "framework/SingletonMono.h"
#include "framework/resources/AssetBundleDependent.h"
#include "framework/resources/AssetBundleHandle.h"

#include <map>

namespace hexleap
{

// Opens packages by file name, shares them among their users, and closes them when the last one lets go.
class AssetBundleManager : public SingletonMono<AssetBundleManager>
{
public:
    void Init();

    // Each counts a use. The handle holds until the matching Unload.
    AssetBundleHandle& LoadAsync(const std::string& bundlePath);
    AssetBundleHandle& LoadSync(const std::string& bundlePath);
    void Unload(AssetBundleHandle& handle);

    AssetBundleDependent& Dependent() { return dependentTable; }
    size_t HandleCount() const { return bundleAsyncCache.size() + bundleSyncCache.size(); }

private:
    friend class AssetBundleHandle;
    using Cache = std::map<std::string, std::unique_ptr<AssetBundleHandle>>;

    template <class Handle>
    static AssetBundleHandle& Use(Cache& cache, const std::string& bundlePath);
    // Moves a handle that is unused and done from its cache to the pool.
    void Retire(const AssetBundleHandle& handle);

    AssetBundleDependent dependentTable;
    Cache bundleAsyncCache;
    Cache bundleSyncCache;
};

} // namespace hexleap
