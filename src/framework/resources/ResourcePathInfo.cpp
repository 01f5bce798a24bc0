/*
 * Reads the path list into a map from logical path to package and asset name, which lookups then
 * consult. A line that does not parse is logged and skipped, so one bad line does not cost the
 * others.
 */
#include "framework/resources/ResourcePathInfo.h"

#include "engine/io/Files.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/resources/ResourcePathConfig.h"
#include "framework/utility/Text.h"

namespace hexleap
{

std::optional<ResourcePath> ResourcePath::Parse(std::string_view str)
{
    const auto words = Utility::Split(str, ' ', Utility::EmptyParts::Drop);
    // Words past the third are ignored. The second is checked because PackageFile makes a file
    // name of it.
    if (words.size() < 3 || !Files::IsSafeRelativePath(words[1]))
        return std::nullopt;
    return ResourcePath{std::string(words[0]), std::string(words[1]), std::string(words[2])};
}

std::string ResourcePath::ToString() const
{
    return path + ' ' + assetbunleName + ' ' + assetName;
}

std::string ResourcePath::PackageFile() const
{
    return assetbunleName + ResourcePathConfig::AB_EXT;
}

void ResourcePathInfo::Init()
{
    pathCaches.clear();
    // Set before the file is read, so a missing list counts as read, with no entries.
    m_isRead = true;

    const auto folder = Const::Get().UseABResource ? ResourcePathConfig::GetLocalAssetBunlePath()
                                                   : ResourcePathConfig::GetPackagedAssetBunlePath();
    // Held in a variable because the lines below are views into it.
    const std::string text = Files::Read(folder / ResourcePathConfig::PATHLIST_TXT).value_or("");
    for (const std::string_view line : Utility::Lines(text))
    {
        if (const auto entry = ResourcePath::Parse(line))
            pathCaches[entry->path] = *entry;
        else if (!line.empty())
            Log::Error("can't parse the path list line:{0}", line);
    }
}

const ResourcePath* ResourcePathInfo::TryGetResourcePath(std::string_view path) const
{
    const auto found = pathCaches.find(path);
    // The pointer stays valid until Init clears the map.
    return found != pathCaches.end() ? &found->second : nullptr;
}

} // namespace hexleap
