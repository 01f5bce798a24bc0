/*
 * Loads assets, packages and scenes from an installation that ships five small files. A test can
 * alter the shipped files before it starts, because the copy made by Start carries them into the
 * user's folder, where they are loaded from. Asynchronous loads move on only while the world is
 * stepped. The tests then look at the loaded text, the number of open package handles, the log and
 * the messages sent to the server.
 */
#include "framework/Installation.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/SceneKit.h"
#include "pack/Packages.h"
#include "support/NetProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Ships in its constructor but leaves Start to the test, so that files can still be replaced or
// the manifest rewritten before the copy runs. An asset below A ends up in a.ab, one below B in
// b.ab, and so on.
class Packages : public Installation
{
protected:
    Packages()
    {
        Ship({{"A/one.txt", "1"},
              {"B/two.txt", "2"},
              {"C/three.txt", "3"},
              {"Scenes/GameScene.json", R"({"children": [{"name": "Board"}]})"},
              {"Scenes/IndexScene.json", R"({"children": [{"name": "Lobby"}]})"}});
    }

    // Changes a file as it ships, so that the first-run copy brings it along.
    void Replace(const std::string& name, std::string_view bytes)
    {
        program.Write("Android/ABResource/" + name, bytes);
    }
    // The manifest is itself a package with a single JSON entry, which maps a package to the list
    // of those it depends on.
    void SetManifest(const std::string& json) { Replace("ABResource", pack::Zip({{"AssetBundleManifest", json}})); }

    std::string LoadLater(const std::string& path)
    {
        // Tells a callback that did not run, which leaves this text, from one that ran without an
        // asset, which gives (none).
        std::string result = "(never)";
        // Declared after the result, so it is destroyed first, while the string that the callback
        // writes to still exists.
        const Tracked owner;
        ResourceManager::Instance().LoadAsync<TextAsset>(path, owner,
                                                         [&](auto asset) { result = asset ? asset->text : "(none)"; });
        StepWorld(0.2);
        return result;
    }

    const Tracked test;
    std::string calls;
};

TEST_F(Packages, AUseCountsTheDependenciesAndTheLastReleaseClosesAll)
{
    SetManifest(R"({"a.ab": ["b.ab"], "b.ab": ["c.ab"]})");
    Start();
    AssetBundleManager& packages = AssetBundleManager::Instance();
    AssetBundleHandle& b = packages.LoadAsync("b.ab");
    AssetBundleHandle& a = packages.LoadAsync("a.ab");
    EXPECT_EQ(&packages.LoadAsync("a.ab"), &a);
    // Once for its own load, and once for each of the two loads of a.ab, which depends on it.
    EXPECT_EQ(b.RefCount(), 3);
    ASSERT_TRUE(StepUntil([&] { return b.isDone(); }));
    // A package is not done before its dependency is.
    EXPECT_FALSE(a.isDone());
    ASSERT_TRUE(StepUntil([&] { return a.isDone(); }));

    packages.Unload(a);
    packages.Unload(b);
    EXPECT_TRUE(a.assetbundle && b.assetbundle);
    // A weak pointer shows whether the package itself is destroyed, not merely dropped from the
    // handle.
    const std::weak_ptr<Package> open = b.assetbundle;
    // The third release matches the third use of b.ab: with it a.ab closes, then b.ab, and with
    // that its own dependency c.ab.
    packages.Unload(a);
    EXPECT_TRUE(open.expired());
    EXPECT_EQ(packages.HandleCount(), 0U);
}

TEST_F(Packages, AHandleReleasedWhileItOpensIsNotHandedToAnotherPackage)
{
    SetManifest(R"({"a.ab": ["c.ab"]})");
    Start();
    AssetBundleManager& packages = AssetBundleManager::Instance();
    // Released before any step, so the package is still opening when its last use ends.
    packages.Unload(packages.LoadAsync("a.ab"));
    AssetBundleHandle& b = packages.LoadAsync("b.ab");
    StepWorld(0.2);
    // Finding the asset two proves that the handle received its own package and not the late a.ab.
    EXPECT_TRUE(b.assetbundle->Load<TextAsset>("two"));
    EXPECT_EQ(packages.HandleCount(), 1U);

    // Taken again before it has opened, it takes its dependency again too.
    packages.Unload(packages.LoadAsync("a.ab"));
    EXPECT_EQ(LoadLater("A/one"), "1");
    // The handles are b.ab from above, a.ab and its dependency c.ab.
    EXPECT_EQ(packages.HandleCount(), 3U);
}

TEST_F(Packages, LoadsFromADamagedInstallationEndWithNothing)
{
    // Pairs each damage with a text that its errors must contain: a file too short for a package,
    // one of the wrong content, a circle of dependencies, a dependency outside the folder, and no
    // manifest at all.
    const std::pair<std::function<void()>, const char*> damages[] = {
        {[&] { Replace("a.ab", "short"); }, "Cannot open the package"},
        {[&] { Replace("a.ab", std::string(200, 'x')); }, "Cannot open the package"},
        {[&] { SetManifest(R"({"a.ab": ["b.ab"], "b.ab": ["a.ab"]})"); }, "a.ab"},
        {[&] { SetManifest(R"({"a.ab": ["../b.ab"]})"); }, "out of the package folder"},
        {[&] { std::filesystem::remove(program / "Android/ABResource/ABResource"); }, "no package manifest"},
    };
    for (const auto& [damage, complaint] : damages)
    {
        SCOPED_TRACE(complaint);
        Ship({{"A/one.txt", "1"}});
        damage();
        // Without the user's old copy, the next start has to bring over the files as they are now,
        // damage included.
        std::filesystem::remove_all(user / "Android");
        Start();
        EXPECT_EQ(TextAt("A/one"), "(none)");
        // The asynchronous load must give (none) and not (never): a failed load still calls back.
        EXPECT_EQ(LoadLater("A/one"), "(none)");
        EXPECT_GT(log.TakeErrors(complaint), 0);
        log.TakeErrors("");
    }
}

TEST_F(Packages, ThePathListSkipsBadLinesAndAnUnlistedPathNeverCallsBack)
{
    // A row holds a logical path, a package and an asset. The second row for x replaces the first,
    // and its extra spaces and extra word do no harm. The errors come from the row with two words
    // and the two whose package path leaves the folder. The last row is well formed, but a.ab has
    // no such asset.
    Replace("pathlist.txt", "x a one\n\nshort a\nx  b   two extra\r\nout ../a one\nroot /a one\ngone a missing\n");
    NewRun();
    EXPECT_EQ(TextAt("x"), "(none)");
    ResourceManager::Instance().Init(nullptr, nullptr);
    StepWorld(1);
    EXPECT_EQ(log.TakeErrors("can't parse the path list"), 3);

    EXPECT_EQ(TextAt("x"), "2");
    EXPECT_EQ(LoadLater("x"), "2");
    EXPECT_EQ(LoadLater("gone"), "(none)");
    EXPECT_EQ(log.TakeErrors("[Assetbundle] can't load resoure:gone"), 1);
    EXPECT_EQ(LoadLater("out"), "(never)");
    // Waiting for a load that was refused ends at once, so a routine cannot hang on it.
    EXPECT_FALSE(StartRoutine(test, Async::Wait(ResourceManager::Instance().LoadAsync<TextAsset>("out"))).IsRunning());
    EXPECT_EQ(log.TakeErrors("can't load asset at path:out"), 2);
}

TEST_F(Packages, ABuiltInResourceArrivesLaterTheFirstTimeAndAtOnceFromThenOn)
{
    Start();
    const auto load = [&] {
        ResourceManager::Instance().LoadResourcesAsync<TextAsset>("version", test,
                                                                  [&](auto asset) { calls += asset ? 'v' : '-'; });
    };
    load();
    EXPECT_EQ(calls, "");
    StepWorld();
    // The resource is there by now, so this call adds its letter before it returns; there is no
    // step between it and the check.
    load();
    EXPECT_EQ(calls, "vv");
}

TEST_F(Packages, EveryMatchSceneReportsItsLoadAndWaitsForTheServer)
{
    Start();
    NetProbe net;
    SceneKit& scenes = SceneKit::Instance();
    // The second round shows that a scene loaded once before still sends its progress and is held
    // again.
    for (int match = 0; match < 2; ++match)
    {
        calls.clear();
        scenes.LoadGameScene([&] { calls += "game "; }, true);
        StepWorld(3);
        EXPECT_THAT(net.TakeSent(), ElementsAre("5091 opType: 8 param: 30", "5091 opType: 8 param: 100",
                                                testing::StartsWith("5091 opType: 3")));
        // Three seconds are ample for loading, so only the missing permission keeps the scene
        // back.
        EXPECT_FALSE(SceneKit::IsGameActive());

        scenes.AllowSceneActivation();
        StepWorld(0.1);
        EXPECT_TRUE(SceneKit::IsGameActive() && World::TryFind("Board"));
        scenes.LoadScene(SceneName::Index, test, [&] { calls += SceneKit::m_ActiveScene(); });
        StepWorld(0.5);
        EXPECT_EQ(calls, "game IndexScene");
    }

    // Without the wait, the scene becomes active by itself and nothing is sent.
    scenes.LoadGameScene(nullptr, false);
    StepWorld(1);
    EXPECT_TRUE(SceneKit::IsGameActive());
    EXPECT_THAT(net.TakeSent(), IsEmpty());
}

TEST_F(Packages, ALaterLoadDropsAHeldMatchSceneAtAnyStage)
{
    Start();
    NetProbe net;
    SceneKit& scenes = SceneKit::Instance();
    // The times catch the load before any time has passed, after a short while, and when it is
    // held complete.
    for (const double loadedFor : {0.0, 0.2, 2.0})
    {
        const Ref<Async> handle = scenes.LoadGameScene([] { FAIL(); }, true);
        const RoutineHandle waiting = StartRoutine(test, Async::Wait(handle));
        StepWorld(loadedFor);
        // Drops the messages of the load so far, so that the check below sees only what is sent
        // after the change of scene.
        net.TakeSent();
        scenes.LoadScene(SceneName::Index, test, nullptr);
        // The permission arrives too late and must not bring the dropped scene back.
        scenes.AllowSceneActivation();
        StepWorld(2);
        EXPECT_EQ(SceneKit::m_ActiveScene(), SceneName::Index);
        EXPECT_THAT(net.TakeSent(), IsEmpty());
        EXPECT_FALSE(waiting.IsRunning());
    }

    const size_t open = AssetBundleManager::Instance().HandleCount();
    ResourceManager::Instance().UnloadScene("Scenes/GameScene");
    // Three dropped loads have left the package with a single use, so one release closes its
    // handle.
    EXPECT_EQ(AssetBundleManager::Instance().HandleCount(), open - 1);
}

} // namespace
} // namespace hexleap
