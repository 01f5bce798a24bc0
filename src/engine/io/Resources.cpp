/*
 * Finds built-in files in a list of folders and caches the assets made from them by type and path.
 * Load in the header supplies the loader, which may call Read here.
 */
#include "engine/io/Resources.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <map>
#include <vector>

namespace engine::Resources
{
namespace
{

struct Library
{
    std::vector<std::filesystem::path> folders{Paths::Builtin()};
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::type_index, std::map<std::string, AssetPtr<Asset>, std::less<>>> loaded;
};

} // namespace

std::optional<std::string> Read(std::string_view file)
{
    if (!Files::IsSafeRelativePath(file))
        return std::nullopt;
    // The first folder that has the file wins.
    for (const auto& folder : Service<Library>().folders)
        if (auto bytes = Files::Read(folder / file))
            return bytes;
    return std::nullopt;
}

void AddFolder(std::filesystem::path folder)
{
    auto& folders = Service<Library>().folders;
    // The newest folder goes first. Assets already loaded stay as they are.
    folders.insert(folders.begin(), std::move(folder));
}

AssetPtr<Asset> LoadCached(std::type_index type, std::string_view path, Loader load)
{
    // References into a map survive insertions, so this one holds even if the loader loads assets
    // of other types.
    auto& loaded = Service<Library>().loaded[type];
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;

    AssetPtr<Asset> asset;
    Console::Guard("Loading an asset", [&] { asset = load(path); });
    // Failures are not kept, so a later call looks again, perhaps in a folder added since.
    if (asset)
        loaded.emplace(path, asset);
    return asset;
}

} // namespace engine::Resources
