/*
 * Checks what is kept on disk between runs: preferences, the device id and package manifests. A
 * run is imitated by Restart, which replaces the World while the temporary user folder stays, so
 * what survives must have come from files. Errors that are expected must be taken from the log
 * watcher by the test.
 */
#include "engine/io/DeviceId.h"
#include "engine/io/Files.h"
#include "engine/io/PackageManifest.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "support/LogWatcher.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine
{
namespace
{

class Storage : public testing::Test
{
protected:
    Storage() { Restart(); }

    void Restart()
    {
        // Destroys the previous world before building the next, and the user folder is then set
        // anew.
        world.emplace();
        Paths::SetUser(folder.Path());
    }

    hexleap::LogWatcher log;
    hexleap::TempFolder folder;
    std::optional<World> world;
};

TEST_F(Storage, PreferencesOutliveTheRunAndTheDeviceIdOutlivesThem)
{
    const std::string id = DeviceId();
    Preferences::SetInt("times", -3);
    Preferences::SetString("name", "小龙\n\"");
    // Not valid UTF-8. The other entries must still be there after the restart.
    Preferences::SetString("broken", "\xff");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");

    Restart();
    EXPECT_EQ(Preferences::GetInt("times"), -3);
    EXPECT_EQ(Preferences::GetString("name"), "小龙\n\"");
    // A value of another type counts as missing, so the default is returned.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetInt("gone", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    std::filesystem::remove(folder / "preferences.json");

    Restart();
    EXPECT_FALSE(Preferences::HasKey("times"));
    // The id has a file of its own, so removing the preferences does not change it.
    EXPECT_EQ(DeviceId(), id);

    folder.Write("device-id", "damaged");
    Restart();
    EXPECT_THAT(DeviceId(), testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(id)));
}

TEST_F(Storage, DamagedPreferencesAreSetAside)
{
    folder.Write("preferences.json", R"({"times": 3)");
    EXPECT_EQ(Preferences::GetInt("times", 1), 1);
    Preferences::SetInt("times", 2);
    // The unreadable text is moved aside unchanged, so the new value does not overwrite it.
    EXPECT_EQ(Files::Read(folder / "preferences.json.damaged"), R"({"times": 3)");

    Restart();
    EXPECT_EQ(Preferences::GetInt("times"), 2);
    EXPECT_EQ(log.TakeErrors("damaged"), 1);
}

TEST_F(Storage, ManifestOrdersDependenciesAndRefusesCirclesAndEscapes)
{
    const auto manifest = PackageManifest::Decode(
        R"({"a": ["b", "c"], "b": ["d"], "c": ["d"], "x": ["y"], "y": ["z"], "z": ["y"]})", "manifest");
    // Dependencies come before what needs them, and d is listed once although both b and c need
    // it.
    EXPECT_EQ(manifest->AllDependencies("a"), (std::vector<std::string>{"d", "b", "c"}));
    // x is not part of the circle itself, but reaches y and z, which need each other.
    EXPECT_EQ(manifest->AllDependencies("x"), std::nullopt);
    EXPECT_EQ(log.TakeErrors("circle"), 1);
    EXPECT_THROW(PackageManifest::Decode(R"({"a": ["../b"]})", "manifest"), DataError);
}

} // namespace
} // namespace engine
