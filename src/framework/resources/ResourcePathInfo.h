#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hexleap
{

// A line of the path list: which package holds the asset of a logical path, and under what name.
struct ResourcePath
{
    // Nothing for a line of fewer than three words, or one whose package lies outside the package folder.
    static std::optional<ResourcePath> Parse(std::string_view str);
    std::string ToString() const;
    std::string PackageFile() const;

    std::string path;
    std::string assetbunleName;
    std::string assetName;
};

// The path list, "pathlist.txt".
class ResourcePathInfo
{
public:
    void Init();
    bool IsRead() const { return m_isRead; }
    // Null when the path is not listed.
    const ResourcePath* TryGetResourcePath(std::string_view path) const;

private:
    std::map<std::string, ResourcePath, std::less<>> pathCaches;
    bool m_isRead = false;
};

} // namespace hexleap
