/*
 * Runs clips decoded from JSON on a node in a World and checks the state they leave. Time moves
 * only through World::Step, so the expected values follow from the seconds stepped and the keys of
 * the clip. The fixture's handlers write event names and the completion into one trace, which most
 * tests compare as a string. The last test builds the prefabs of the Kit folder instead.
 */
#include "engine/animation/Animator.h"
#include "engine/io/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "support/LogWatcher.h"
#include "support/SourceFolder.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

// The last key and event of Show are at 2 seconds. Tick has no tracks and states its length, as
// its one event at 0.25 does not mark the end.
constexpr const char* Banner = R"({
  "position": [10, 0], "CanvasGroup": {}, "Image": {},
  "Animator": {"play": "Show", "clips": {
    "Show": {"events": [[0, "begin"], [1, "middle"], [2, "end"]], "tracks": {
      ".": {"alpha": [[1, 1], [2, 0]], "offset": [[0, [0, 0]], [2, [0, 80]]]},
      "Bar": {"scale": [[0, 0], [2, 1, "inQuad"]], "color": [[0, "#000"], [2, "#fff"]], "active": [[0, true], [1.5, false]]}
    }},
    "Tick": {"loop": true, "length": 1, "events": [[0.25, "tick"]]}
  }},
  "children": [{"name": "Bar", "Image": {}}]
})";

struct Clips : testing::Test
{
    static Ref<Node> Make(const std::string& json) { return Prefab::Decode(json, "Test.json")->Instantiate(); }

    void SetUp() override
    {
        animator->onEvent.Set(*node, [this](const std::string& name) { trace += name + " "; });
        animator->onComplete.Set(*node, [this] { trace += "done"; });
    }

    hexleap::LogWatcher log;
    std::string trace;
    World world;
    Ref<Node> node = Make(Banner);
    Ref<Animator> animator = node->GetComponent<Animator>();
};

TEST_F(Clips, PlayTheirTracksAndEventsThenComplete)
{
    const Ref<Image> bar = node->Find<Image>("Bar");
    EXPECT_EQ(bar->GetNode().LocalScale().x, 0);
    // Halfway through, inQuad gives 0.5 * 0.5 = 0.25 and the linear colour 0.5. The offset of 40
    // is added to the node's own position.
    world.Step(1);
    EXPECT_EQ(trace, "begin middle ");
    EXPECT_EQ(bar->GetNode().LocalScale().x, 0.25f);
    EXPECT_EQ(bar->GetColor().r, 0.5f);
    EXPECT_TRUE(bar->GetNode().IsActive());
    EXPECT_EQ(node->LocalPosition(), Vec3(10, 40, 0));

    // A step far past the end still fires the last event and completes once; the step after it
    // adds nothing.
    world.Step(7);
    world.Step(1);
    EXPECT_EQ(trace, "begin middle end done");
    EXPECT_FALSE(bar->GetNode().IsActive());
    EXPECT_EQ(node->GetComponent<CanvasGroup>()->Alpha(), 0);
    // With a CanvasGroup on the node, the alpha track leaves the Image alone.
    EXPECT_EQ(node->GetComponent<Image>()->Alpha(), 1);

    // A replay counts its offset from the original place again, not from where the first run
    // ended.
    animator->Play("Show");
    EXPECT_EQ(node->LocalPosition(), Vec3(10, 0, 0));
}

TEST_F(Clips, LoopPauseAndStop)
{
    animator->Play("Tick");
    // The clock reads 0.75, 1.5 and 2.25 and so passes 0.25, 1.25 and 2.25, one tick a step.
    for (int i = 0; i < 3; ++i)
        world.Step(0.75f);
    EXPECT_EQ(trace, "tick tick tick ");
    node->SetActive(false);
    world.Step(1);
    node->SetActive(true);
    animator->Stop();
    world.Step(3);
    EXPECT_EQ(trace, "tick tick tick ");
}

TEST_F(Clips, HandlersMayReplaceTheClipOrDestroyItsNode)
{
    const Ref<Node> copy = node->Clone(nullptr);
    copy->GetComponent<Animator>()->onEvent.Set(*node, [&](const std::string& name) {
        trace += name;
        // The Animator is in the middle of a step here, and must not go on to the later events.
        copy->DestroyNow();
    });
    // Takes the place of the handler from SetUp, so this node writes nothing into the trace.
    animator->onEvent.Set(*node, [this](const std::string&) { animator->Play("Tick"); });
    world.Step(5);
    EXPECT_EQ(trace, "begin");
    EXPECT_TRUE(animator->IsPlaying());
    world.Step(5);
}

TEST_F(Clips, MistakesAreReportedWithTheirPlace)
{
    for (const std::string clip : {R"({"tracks": {".": {"size": [[0, 1]]}}})", R"({"tracks": {".": {"scale": []}}})",
                                   R"({"tracks": {".": {"scale": [[1, 1], [0, 2]]}}})", R"({"loop": true})",
                                   R"({"tracks": {"Gone": {"scale": [[0, 1]]}}})",
                                   R"({"tracks": {".": {"alpha": [[0, 1]]}}})", R"("No/Such/Clip")"})
    {
        Make(R"({"Animator": {"play": "A", "clips": {"A": )" + clip + "}}}");
        EXPECT_EQ(log.TakeErrors("Test.json:1"), 1) << clip;
    }
    EXPECT_FALSE(animator->Play("Other"));
    EXPECT_EQ(log.TakeErrors("Other"), 1);
}

TEST(Kit, EveryPieceBuildsWithoutAnError)
{
    const hexleap::LogWatcher log;
    World world;
    const Ref<Node> parent = Node::Create("Parent");
    parent->AddComponent<ToggleGroup>();
    for (const auto& file : std::filesystem::directory_iterator(hexleap::SourceFolder() / "assets/builtin/Kit"))
    {
        if (file.path().extension() != ".json")
            continue;
        const auto piece = Resources::Load<Prefab>("Kit/" + file.path().stem().string());
        EXPECT_TRUE(piece && piece->Instantiate(parent)) << file.path();
    }
    world.Step(1);
}

} // namespace
} // namespace engine
