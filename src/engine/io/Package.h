#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

struct zip;

namespace engine
{

// An open file of assets: a zip that begins at some offset. It closes when its last pointer goes, and an asset loaded
// from it then lasts only while somebody uses it.
class Package
{
public:
    using Opened = std::function<void(std::shared_ptr<Package>)>;

    // Empty, and logged, when the file is missing, short or corrupt.
    static std::shared_ptr<Package> Open(const std::filesystem::path& file, uint64_t offset = 0);
    // The same in a later frame, if the owner still lives then.
    static RoutineHandle OpenAsync(const Tracked& owner, std::filesystem::path file, uint64_t offset, Opened opened);

    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    ~Package();

    // Decoded once. Empty when there is no such asset, or when it is damaged or not a T, which is logged.
    template <class T>
    AssetPtr<T> Load(std::string_view name)
    {
        const Decoder decode = [](std::string bytes, std::string_view fileName) -> AssetPtr<Asset> {
            return T::Decode(std::move(bytes), fileName);
        };
        return std::static_pointer_cast<const T>(LoadCached(typeid(T), std::string(name), decode));
    }

private:
    using Decoder = AssetPtr<Asset> (*)(std::string, std::string_view);

    Package(zip* archive, std::string fileName) : m_archive(archive), m_fileName(std::move(fileName)) {}

    AssetPtr<Asset> LoadCached(std::type_index type, const std::string& name, Decoder decode);
    std::string ReadEntry(const std::string& name) const;

    zip* m_archive;
    std::string m_fileName;
    std::map<std::pair<std::type_index, std::string>, AssetPtr<Asset>> m_loaded;
};

} // namespace engine
