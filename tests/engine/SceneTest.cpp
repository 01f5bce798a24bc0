/*
 * Decodes small JSON prefabs, instantiates them into the fixture's World and steps it by sixtieths
 * of a second, then checks the nodes that result. Two side channels record what happened:
 * component hooks append to the Trace service, and console lines go to the fixture's log through a
 * sink. TakeTrace empties the trace as it reads it, so a check covers what has run since the last
 * one. Prefabs that others refer to with "use" are written to a temporary resource folder first.
 */
#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/io/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace engine
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

struct Trace
{
    std::string text;
};

// The names given in Describe are the keys a prefab may use, which is why the misspelt "nmber"
// further down counts as a mistake.
struct Probe : Component
{
    void Describe(Fields& field) override
    {
        field("number", number);
        field("other", other);
    }
    // Reads the node's name at the time of the call, so the node must still be reachable even from
    // OnDestroy.
    void Note(const char* hook) const { Service<Trace>().text += GetNode().Name() + "." + hook + " "; }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int number = 0;
    Ref<Probe> other;
    Signal<> poked;
};

class SceneTest : public testing::Test
{
protected:
    SceneTest()
    {
        Service<ComponentRegistry>().Add<Probe>("Probe");
        Resources::AddFolder(folder);
        Console::SetSink([this](Console::Severity, std::string_view line) { log.emplace_back(line); });
    }
    ~SceneTest() override
    {
        // The sink captures the fixture, so it is replaced before the members it writes to are
        // destroyed.
        Console::SetSink({});
        std::filesystem::remove_all(folder);
    }

    static AssetPtr<Prefab> Parse(const char* json) { return Prefab::Decode(json, "Test.json"); }
    static std::string TakeTrace() { return std::exchange(Service<Trace>().text, {}); }
    void Step(int frames)
    {
        while (frames-- > 0)
            world.Step(1.0f / 60);
    }

    World world;
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder = testing::TempDir() + "scene-" + std::to_string(getpid());
    std::vector<std::string> log;
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    const auto a = Parse(R"({"name": "a", "Probe": {}, "children": [
        {"name": "b", "Probe": {}}, {"name": "off", "active": false, "Probe": {}}]})")
                       ->Instantiate();
    // Children wake before their parent, and wake and enable run within Instantiate. The inactive
    // "off" gets no hook, here or later.
    EXPECT_EQ(TakeTrace(), "b.wake b.enable a.wake a.enable ");
    const auto b = a->Find<Probe>("b");
    // Destroy only marks the node: b is still valid, and the next frame runs start and update
    // before anything is torn down. Disabling then goes from child to parent, but destroying from
    // parent to child.
    a->Destroy();
    EXPECT_TRUE(b);
    Step(1);
    EXPECT_EQ(TakeTrace(), "b.start a.start b.update a.update b.disable a.disable a.destroy b.destroy ");
    EXPECT_FALSE(a);
    // The empty reference throws on being dereferenced, so Note is not entered.
    EXPECT_THROW(b->Note(""), EmptyRefError);
}

TEST_F(SceneTest, ACloneRepointsInnerReferencesKeepsOuterOnesAndTakesNoHandlers)
{
    // Reference paths start at the node that holds the component: "b" is a child of a, and "../.."
    // climbs from b over a to the root.
    const auto root = Parse(R"({"Probe": {}, "children": [{"name": "a", "Probe": {"number": 7, "other": "b"},
        "children": [{"name": "b", "Probe": {"other": "../.."}}]}]})")
                          ->Instantiate();
    // Belongs to the original's signal. The Emit on the copy at the end would fail the test if
    // cloning had taken the handler along.
    root->Find<Probe>("a")->poked.Set(*root, [] { FAIL(); });
    const auto copy = root->Find("a")->Clone(root)->GetComponent<Probe>();
    EXPECT_EQ(copy->number, 7);
    // The target b lies inside the cloned branch, so the copy must point to its own b. The root
    // lies outside, so that reference stays as it was.
    EXPECT_EQ(copy->other, copy->Find<Probe>("b"));
    EXPECT_EQ(copy->other->other, root->GetComponent<Probe>());
    copy->poked.Emit();
}

TEST_F(SceneTest, PrefabsAreUsedPatchedAndRepeated)
{
    ASSERT_TRUE(Files::Write(folder / "Cell.json", R"({"params": {"n": 1}, "size": [10, 10], "children": [
        {"name": "Icon", "Probe": {"number": "${n}"}}, {"name": "Spare"}]})"));
    // The index i runs from 1 to 3, and the text "${i}" passes through n to become the number in
    // Probe.
    const auto root = Parse(R"({"children": [{"name": "Item${i}", "repeat": {"to": 3, "step": [20, 0]},
        "use": "Cell", "with": {"n": "${i}"}, "children": [
            {"name": "Icon", "active": false}, {"name": "Icon/Dot"}, {"name": "Spare", "remove": true}]}]})")
                          ->Instantiate();
    EXPECT_EQ(root->Children().size(), 3U);
    EXPECT_EQ(root->Find<Probe>("Item3/Icon")->number, 3);
    // The first copy is not shifted, so the third stands two steps along: 2 * 20 = 40.
    EXPECT_EQ(root->Find("Item3")->LocalPosition(), Vec3(40, 0, 0));
    // Dot is added by the patch and not switched off itself. It is inactive because its parent
    // Icon is.
    EXPECT_FALSE(root->Find("Item2/Icon/Dot")->IsActive());
    EXPECT_FALSE(root->TryFind("Item1/Spare"));
}

TEST_F(SceneTest, AMistakeInAPrefabIsReportedWithItsLineAndBuildsNothing)
{
    ASSERT_TRUE(Files::Write(folder / "Loop.json", "{\n\"use\": \"Loop\"}"));
    // The mistakes sit on the second line of their text. The "Loop" sample has one line, but the
    // circle is found on the second line of Loop.json, so the same pattern fits.
    for (const char* json : {"{\n\"Nonsense\": {}}", "{\"Probe\": {\n\"nmber\": 1\n}}",
                             "{\"Probe\":\n{\"number\": 1.5}}", "{\n\"use\": \"Nothing\"}", "{\n\"name\": \"${x}\"}",
                             "{\"use\": \"Loop\"}", "{\"Probe\": {\n\"other\": \"Nowhere\"}}"})
    {
        log.clear();
        EXPECT_FALSE(Parse(json)->Instantiate());
        EXPECT_THAT(log, ElementsAre(HasSubstr(".json:2: "))) << json;
    }
    EXPECT_TRUE(world.Roots().empty());
    // Malformed JSON throws while decoding, unlike the mistakes above, which are logged when
    // instantiating.
    EXPECT_THROW(Parse("{\"a\": }"), DataError);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndSpaceIsLeftHanded)
{
    const auto root = Parse(R"({"size": [200, 100], "children": [
        {"name": "corner", "anchor": "top-right", "position": [-10, -10], "size": [20, 20]},
        {"name": "fill", "anchor": "stretch", "margin": [1, 2, 3, 4]}]})")
                          ->Instantiate();
    // The parent's top right is (100, 50), and the offset of -10 each way puts this rectangle's
    // own top right at (90, 40). At width 400 its bottom left is 200 - 10 - 20 = 170 across and 50
    // - 10 - 20 = 20 up.
    EXPECT_EQ(root->Find("corner")->WorldCorners()[2], Vec3(90, 40, 0));
    root->SetSize({400, 100});
    EXPECT_EQ(root->Find("corner")->WorldCorners()[0], Vec3(170, 20, 0));
    // Margins run left, top, right, bottom: -200 + 1 = -199 and -50 + 4 = -46 here, 200 - 3 = 197
    // and 50 - 2 = 48 for the opposite corner.
    EXPECT_EQ(root->Find("fill")->WorldCorners()[0], Vec3(-199, -46, 0));
    EXPECT_EQ(root->Find("fill")->WorldCorners()[2], Vec3(197, 48, 0));

    EXPECT_NEAR((FromEuler({0, 90, 0}) * Vec3(0, 0, 1)).x, 1, 1e-5);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({45, 200, 10})), Vec3(45, 200, 10)), 1e-3);
}

Routine Count(std::vector<int>* seen, int from)
{
    // The vector is held by pointer across the wait, so it must outlive the routine.
    seen->push_back(from);
    co_await Seconds{1};
    if (from < 0)
        throw std::runtime_error("negative");
    seen->push_back(from + 1);
}

Routine CountTwice(std::vector<int>* seen, int from)
{
    // An exception in the first Count leaves this routine too, so the 10 is not reached when from
    // is negative.
    co_await Count(seen, from);
    co_await Count(seen, 10);
}

TEST_F(SceneTest, RoutinesNestStopAndEndWithTheirOwnerOrAnException)
{
    const auto owner = Node::Create("owner");
    std::vector<int> whole;
    std::vector<int> stopped;
    std::vector<int> failing;
    StartRoutine(*owner, CountTwice(&whole, 0));
    // Stopped before any frame, yet the 0 is expected: StartRoutine runs the routine up to its
    // first wait at once.
    StartRoutine(*owner, CountTwice(&stopped, 0)).Stop();
    StartRoutine(*owner, CountTwice(&failing, -1));
    Step(59);
    EXPECT_THAT(whole, ElementsAre(0));
    // The sixtieth frame completes the second. The first Count ends and the next one begins within
    // that same frame, hence both 1 and 10.
    Step(1);
    EXPECT_THAT(whole, ElementsAre(0, 1, 10));
    // Destroys the owner from inside one of its own routines. The second Count would have added 11
    // a second later, and 120 frames show that it does not.
    StartRoutine(*owner, CallAfter(0, [owner] { owner->DestroyNow(); }));
    Step(120);
    EXPECT_THAT(whole, ElementsAre(0, 1, 10));
    EXPECT_THAT(stopped, ElementsAre(0));
    EXPECT_THAT(failing, ElementsAre(-1));
    EXPECT_THAT(log, ElementsAre(HasSubstr("negative")));
}

TEST_F(SceneTest, AHandlerMayDestroyItsSignalAndThatEndsTheOwnersOtherHandlers)
{
    const auto node = Node::Create("a");
    const auto probe = node->AddComponent<Probe>();
    probe->poked.Set(*node, [] { FAIL() << "replaced"; });
    // Set again for the same owner, which replaces the handler above. It destroys the node, and
    // with it the signal that is being emitted, before the probe's handler has its turn.
    probe->poked.Set(*node, [node] { node->DestroyNow(); });
    probe->poked.Set(*probe, [] { FAIL() << "its owner has gone"; });
    probe->poked.Emit();
    EXPECT_FALSE(node);
    Step(1);
}

TEST_F(SceneTest, AHeldSceneWaitsAndThenReplacesAllThatIsNotKept)
{
    const auto old = Node::Create("old");
    const auto kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    auto& scenes = Service<Scenes>();
    const auto scene = Parse(R"({"children": [{"name": "new", "Probe": {}}]})");
    const auto load = scenes.LoadAsync("Next", scene);
    const auto dropped = scenes.LoadAsync("Never", scene);
    // While activation is withheld, progress stops at 0.9, no hook runs and the old scene stays.
    load->AllowActivation(false);
    dropped->AllowActivation(false);
    Step(10);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(old);

    dropped->Drop();
    load->AllowActivation(true);
    Step(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(scenes.ActiveName(), "Next");
    EXPECT_TRUE(!old && kept && World::TryFind("new"));
    // The two roots are the kept node and the unnamed root of the new scene, whose child is "new".
    EXPECT_EQ(world.Roots().size(), 2U);
}

} // namespace
} // namespace engine
