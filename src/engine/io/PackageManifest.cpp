/*
 * Parses the lists of direct needs and works out the full loading order from them. AllDependencies
 * starts a depth-first walk, which Collect carries on by calling itself. A circle ends the walk at
 * once, and the partial result is dropped.
 */
#include "engine/io/PackageManifest.h"

#include "engine/core/Console.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace engine
{

AssetPtr<PackageManifest> PackageManifest::Decode(std::string bytes, std::string_view fileName)
{
    auto manifest = std::make_shared<PackageManifest>();
    const Data document = Data::Parse(bytes, fileName);
    for (const Data& package : document.Members())
    {
        auto needs = package.As<std::vector<std::string>>();
        if (!std::ranges::all_of(needs, Files::IsSafeRelativePath))
            package.Fail("a package's name leads out of the package folder");
        manifest->m_needs[package.Key()] = std::move(needs);
    }
    return manifest;
}

std::optional<std::vector<std::string>> PackageManifest::AllDependencies(const std::string& package) const
{
    std::vector<std::string> trail;
    std::vector<std::string> found;
    if (Collect(package, trail, found))
        return found;
    Console::Error("The dependencies of the package " + package + " form a circle");
    return std::nullopt;
}

// Adds what the package needs to `found`, deepest first, while `trail` holds the path from the
// start down to here. With a needing b and c, and b needing c, c is added under b, then b, and the
// second c is skipped: c, b. The package asked for is not in the result.
bool PackageManifest::Collect(const std::string& package, std::vector<std::string>& trail,
                              std::vector<std::string>& found) const
{
    const auto listed = m_needs.find(package);
    if (listed == m_needs.end())
        return true;
    trail.push_back(package);
    for (const std::string& needed : listed->second)
    {
        if (std::ranges::count(found, needed) > 0)
            continue;
        // A name still on the trail needs itself through the packages after it.
        if (std::ranges::count(trail, needed) > 0 || !Collect(needed, trail, found))
            return false;
        found.push_back(needed);
    }
    trail.pop_back();
    return true;
}

} // namespace engine
