#pragma once

#include "engine/core/Asset.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Which packages need which: {"a.ab": ["b.ab"], "b.ab": []}.
class PackageManifest : public Asset
{
public:
    static constexpr std::string_view Extension = ".json";
    static AssetPtr<PackageManifest> Decode(std::string bytes, std::string_view fileName);

    // All that the package needs, directly or not, each after what it needs itself. A package that is not listed needs
    // none. Nothing, and logged, when they need one another in a circle.
    std::optional<std::vector<std::string>> AllDependencies(const std::string& package) const;

private:
    bool Collect(const std::string& package, std::vector<std::string>& trail, std::vector<std::string>& found) const;

    std::map<std::string, std::vector<std::string>> m_needs;
};

} // namespace engine
