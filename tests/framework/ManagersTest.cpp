/*
 * Tests the framework's shared objects and its ways of calling back: singletons, the manager made
 * from a prefab, delays, the object pool, the log and the messenger. Tests of calls or life cycles
 * note them in a string or list and compare the order at the end. Time moves only when a test
 * steps the world, so what happens inside a call can be told from what waits for a later step.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/DelayUtility.h"
#include "framework/Log.h"
#include "framework/Manager.h"
#include "framework/Messenger.h"
#include "framework/ObjectPool.h"
#include "support/GameWorld.h"

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using testing::ElementsAre;

TEST(SingletonMono, KeepsTheFirstInstanceAcrossScenesUntilItIsDestroyed)
{
    World world;
    const Ref<DelayUtility> first = &DelayUtility::Instance();
    EXPECT_EQ(first->GetNode().Name(), "DelayUtility");

    // A component added by hand does not displace the first. It belongs to the scene and goes with
    // it, while the first outlives ClearScene.
    const Ref<DelayUtility> second = Node::Create("Second")->AddComponent<DelayUtility>();
    EXPECT_EQ(&DelayUtility::Instance(), first.Get());
    world.ClearScene();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    DelayUtility::Destroy();
    EXPECT_FALSE(first);
    // After Destroy the next use makes a new instance, on an active node.
    EXPECT_TRUE(DelayUtility::Instance().GetNode().IsActive());
}

struct Weather : Manager<Weather>
{
    void Init() override {}
    void UnInit() override {}
};

TEST(Manager, IsMadeOnceFromThePrefabOfItsName)
{
    const TempFolder folder;
    World world;
    Resources::AddFolder(folder.Path());
    Service<ComponentRegistry>().Add<Weather>("Weather");
    // Without a prefab there is nothing to make the manager from. The failure is not remembered:
    // once the file below is written, the same call succeeds.
    EXPECT_THROW(Weather::Instance(), EmptyRefError);

    // The child shows that the whole prefab was instantiated, not just a bare node with the
    // component.
    folder.Write("Prefabs/Weather.json", R"({"Weather": {}, "children": [{"name": "Cloud"}]})");
    const Ref<Weather> weather = &Weather::Instance();
    world.ClearScene();
    EXPECT_EQ(&Weather::Instance(), weather.Get());
    EXPECT_TRUE(World::TryFind("Weather/Cloud"));
}

TEST(DelayUtility, WaitsFramesOrSecondsAndEndsWithItsOwner)
{
    World world;
    std::string calls;
    auto owner = std::make_unique<Tracked>();
    DelayUtility& delay = DelayUtility::Instance();
    // A delay of zero frames runs inside the call, whereas a delay of zero seconds below waits for
    // the next step.
    delay.AddDelayFrame(0, [&] { calls += "now "; });
    delay.AddDelayFrame(2, [&] { calls += "second "; });
    delay.AddDelay(0, [&] { calls += "next "; });
    delay.AddDelay(1, [&] { calls += "late"; });
    delay.AddDelay(*owner, 0.5f, [&] { calls += "orphan"; });
    // A delay without a callback is accepted, and its time passes without effect.
    delay.AddDelay(0, nullptr);
    EXPECT_EQ(calls, "now ");
    StepWorld();
    EXPECT_EQ(calls, "now next ");
    owner.reset();
    // One frame and 0.9 s are still short of the one second that the late call waits for; the 0.2
    // s after that pass it. The orphan's 0.5 s do run out here, but its owner has gone by then.
    StepWorld(0.9);
    EXPECT_EQ(calls, "now next second ");
    StepWorld(0.2);
    EXPECT_EQ(calls, "now next second late");
}

TEST(ObjectPool, HandsOutTheOldestFirstAndKeepsToItsLimit)
{
    struct Record : IPoolable
    {
        void OnCreate() override { story += 'c'; }
        void OnNew() override { story += 'n'; }
        void OnDelete() override { story += 'd'; }
        std::string story;
    };
    World world;
    ObjectPool::SetMaxSize<Record>(2);
    std::vector<std::unique_ptr<Record>> records;
    for (const char* name : {"A", "B", "C"})
        records.emplace_back(ObjectPool::New<Record>())->story += name;
    for (auto& record : records)
        ObjectPool::Delete(std::move(record));

    // Each letter is a life-cycle step. A is created, handed out, named, given back and handed out
    // again: cnAdn. C came back when the pool already held its two, so the third request gets a
    // fresh record.
    for (const char* story : {"cnAdn", "cnBdn", "cn"})
        EXPECT_EQ(ObjectPool::New<Record>()->story, story);
}

TEST(Log, MasksLevelsAndNeverReadsATextAsAFormat)
{
    LogWatcher log;
    // As a format this would ask for an argument that was never given; it has to come through
    // letter for letter.
    Log::DebugColor("{1}", LogColor::red);
    // Half of 255 is 127.5, which rounds to 128, or 80 in hexadecimal.
    Log::DebugColor("x", Color{1, 0.5f, 0});
    Log::SetLogLevel(LogLevel::Error);
    Log::Debug("hidden");
    Log::Error("seat {0}", 3);
    // The level is set through a static call, so it is put back before it can affect a later test.
    Log::SetLogLevel(LogLevel::All);

    EXPECT_TRUE(log.Saw(" <color=red>{1}</color>"));
    EXPECT_TRUE(log.Saw(" <color=#FF8000>x</color>"));
    EXPECT_FALSE(log.Saw("hidden"));
    EXPECT_EQ(log.TakeErrors("seat 3"), 1);
}

TEST(Log, AThreadsLinesWaitForOneDrain)
{
    LogWatcher log;
    std::jthread([] { Log::Thread::Error("seat {0}", 3); }).join();
    EXPECT_FALSE(log.Saw("seat 3"));
    Log::Thread::Drain();
    // The second drain must find the queue empty, or the line would be counted twice below.
    Log::Thread::Drain();
    EXPECT_EQ(log.TakeErrors("<color=#FF0000>[Thread]</color> seat 3<color="), 1);
}

TEST(Messenger, CallsTheListenersItBeganWithButNoneWhoseOwnerHasGone)
{
    World world;
    const Event<int> event{"Test"};
    std::vector<std::string> calls;
    const auto note = [&](const char* name) {
        return [&calls, name](int n) { calls.push_back(Format("{0}{1}", name, n)); };
    };
    const Tracked first;
    const Tracked removed;
    auto destroyed = std::make_unique<Tracked>();
    Messenger::AddListener(event, first, note("first"));
    Messenger::AddListener(event, first, [&](int) {
        Messenger::RemoveListener(event, removed);
        // Takes away one listener of this owner, the one added last, which is this lambda itself.
        // That is why first is still called in the second broadcast and needs another removal
        // before the third.
        Messenger::RemoveListener(event, first);
        destroyed.reset();
    });
    Messenger::AddListener(event, removed, note("removed"));
    Messenger::AddListener(event, *destroyed, note("destroyed"));

    // The round keeps to the listeners it began with, so removed is still called after its
    // removal. The owner of destroyed is gone by the time its turn comes, so that one is passed
    // over.
    Messenger::Broadcast(event, 1);
    Messenger::Broadcast(event, 2);
    Messenger::RemoveListener(event, first);
    Messenger::Broadcast(event, 3);
    EXPECT_THAT(calls, ElementsAre("first1", "removed1", "first2"));
}

TEST(Messenger, RefusesASecondSignatureForOneName)
{
    World world;
    // Shares the name of the real event but has int where that has AttrType, so only the check of
    // the signature can tell them apart.
    const Event<int, int> impostor{EventName::OnPlayerAttrChange.name};
    auto owner = std::make_unique<Tracked>();
    Messenger::AddListener(EventName::OnPlayerAttrChange, *owner, [](int, AttrType) { FAIL(); });

    EXPECT_THROW(Messenger::AddListener(impostor, *owner, [](int, int) {}), Messenger::ListenerException);
    EXPECT_THROW(Messenger::Broadcast(impostor, 1, 2), Messenger::BroadcastException);
    EXPECT_THROW(Messenger::RemoveListener(impostor, *owner), std::bad_cast);
    // With its only listener's owner gone, the name binds nobody to a signature, and the broadcast
    // that threw above goes through.
    owner.reset();
    EXPECT_NO_THROW(Messenger::Broadcast(impostor, 1, 2));
}

} // namespace
} // namespace hexleap
