#pragma once

#include "engine/io/Package.h"
#include "framework/resources/Async.h"

#include <memory>
#include <string>
#include <vector>

namespace hexleap
{

// A package in use. A use of it is also a use of every package that it depends on; it closes with its last use.
class AssetBundleHandle : public Async
{
public:
    // Counts a use and, the first time, opens the package.
    void Load(const std::string& url);
    void Load() override;
    void Unload() override;
    void OnNew() override;
    // A package does not tell how far it has come.
    float progress() const override { return 0; }

    const std::string& bundleUrl() const { return _bundleUrl; }

    // Empty until it is done, after it has closed, and when it could not be opened.
    std::shared_ptr<Package> assetbundle;

protected:
    // The package's own data begins this far into its file.
    static constexpr uint64_t DataOffset = 16;

    virtual AssetBundleHandle& UseDependency(const std::string& url) = 0;
    virtual void Open() = 0;

    std::filesystem::path File() const;
    void Complete(std::shared_ptr<Package> package);

    std::vector<AssetBundleHandle*> denpentBundles;

private:
    bool _hasLoad = false;
    std::string _bundleUrl;
};

// A package that opens over some frames, after those that it depends on.
class AssetBundleAsync final : public AssetBundleHandle
{
    AssetBundleHandle& UseDependency(const std::string& url) override;
    void Open() override;
    Routine _Open();
};

// A package that opens at once.
class AssetBundleSync final : public AssetBundleHandle
{
    AssetBundleHandle& UseDependency(const std::string& url) override;
    void Open() override;
};

} // namespace hexleap
