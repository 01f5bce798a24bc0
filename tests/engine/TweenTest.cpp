/*
 * Drives tweens and sequences by stepping a World and checks where nodes end up and which
 * callbacks ran. Callbacks append letters to a shared trace, so one string shows both their order
 * and whether they ran at all. Covered are timing at different frame rates, loops, killing, and
 * targets or owners that vanish midway. The last two tests check the easing curves and damping on
 * their own, without a World.
 */
#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/LogWatcher.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{

struct Tweens : testing::Test
{
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(1.0f / 60);
    }
    std::function<void()> Note(char letter)
    {
        // The letter is copied, but the fixture is captured by pointer, so it must outlive the
        // callback.
        return [this, letter] { trace += letter; };
    }

    hexleap::LogWatcher log;
    std::string trace;
    World world;
    // Declared after the world, which has to exist before nodes are created.
    Ref<Node> owner = Node::Create("Owner");
    Ref<Node> node = Node::Create("Node");
};

TEST_F(Tweens, SequenceKeepsItsOrderAndTimesAtAnyFrameRate)
{
    const auto start = [this] {
        Sequence::Create(*owner)
            .AppendCallback(Note('a'))
            .Append(Tween::Move(node, {4, 0, 0}, 0.4f).SetEase(Ease::Linear).OnComplete(Note('b')))
            .AppendCallback(Note('c'))
            .Append(Sequence::Create(*owner).AppendCallback(Note('d')))
            .AppendInterval(0.5f)
            .OnComplete(Note('e'))
            .OnComplete(Note('f'));
    };
    start();
    // Nothing runs while a sequence is being built, not even a leading callback.
    EXPECT_EQ(trace, "");
    // Twelve frames are 0.2 of the 0.4 seconds, so x is halfway to 4. After 23 frames the move is
    // still unfinished, and the 24th ends it and runs b, c and d together.
    Frames(12);
    EXPECT_NEAR(node->Position().x, 2, 1e-4);
    Frames(11);
    EXPECT_EQ(trace, "a");
    Frames(1);
    EXPECT_EQ(trace, "abcd");
    Frames(30);
    EXPECT_EQ(trace, "abcdef");

    trace.clear();
    start();
    // One step longer than the whole sequence must still run all callbacks in order.
    world.Step(5);
    EXPECT_EQ(trace, "abcdef");
}

TEST_F(Tweens, EmptySequenceCompletesAndWhatItStartsWaitsAFrame)
{
    // An empty sequence completes in its first frame. The one created by its callback is not
    // advanced until the next frame, so b comes after a.
    Sequence::Create(*owner)
        .OnComplete([this] { Sequence::Create(*owner).OnComplete(Note('b')); })
        .OnComplete(Note('a'));
    Frames(1);
    EXPECT_EQ(trace, "a");
    Frames(1);
    EXPECT_EQ(trace, "ab");
}

TEST_F(Tweens, PathStartsWhereTheNodeIsAfterTheDelayAndKeepsAnEvenPace)
{
    Tween::MoveAlong(node, {{1, 3, 0}, {1, 3, 0}, {2, 3, 0}}, 4).SetEase(Ease::Linear).SetDelay(1);
    world.Step(0.5f);
    node->SetPosition({1, 0, 0});
    // Two seconds into the move, after the delay of one. The path from (1, 0, 0) is 3 + 0 + 1 = 4
    // long, so half of it ends at (1, 2, 0). The repeated point adds no length and must not cost
    // time.
    world.Step(2.5f);
    EXPECT_EQ(node->Position(), Vec3(1, 2, 0));
    world.Step(9);
    EXPECT_EQ(node->Position(), Vec3(2, 3, 0));
}

TEST_F(Tweens, RotationTurnsThroughTheWholeDifference)
{
    node->SetLocalRotation(FromEuler({0, 0, 315}));
    // From 315 to 765 is 450 degrees, more than a full turn. Halfway is 315 + 225 = 540, which
    // reads as 180.
    Tween::Rotate(node, {0, 0, 765}, 1).SetEase(Ease::Linear);
    world.Step(0.5f);
    EXPECT_NEAR(ToEuler(node->LocalRotation()).z, 180, 0.01);
}

TEST_F(Tweens, LoopsRestartFromTheFirstValues)
{
    const Ref<Image> image = node->AddComponent<Image>();
    Tween::Fade(image, 0, 1).SetEase(Ease::Linear).SetLoops(2).OnComplete(Note('!'));
    Sequence::Create(*owner)
        .AppendInterval(0.5f)
        .Append(Tween::Move(node, {1, 0, 0}, 0.25f))
        .Append(Tween::Move(node, {5, 0, 0}, 0.25f))
        .AppendCallback(Note('.'))
        .SetLoops(Tween::Forever);
    Sequence::Create(*owner).SetLoops(Tween::Forever); // takes no time, and must not hang
    // A pass takes one second, so this is 0.25 into the second one: the node is back at 0, and the
    // fade has restarted from 1 and reached 0.75.
    world.Step(1.25f);
    EXPECT_EQ(node->Position().x, 0);
    EXPECT_EQ(image->Alpha(), 0.75f);
    // At 2.75 seconds the third pass has finished its first move, so x is 1. The fade ended at 2
    // and, created first, notes its "!" ahead of the second dot.
    world.Step(1.5f);
    EXPECT_EQ(node->Position().x, 1);
    EXPECT_EQ(image->Alpha(), 0);
    EXPECT_EQ(trace, ".!.");
}

TEST_F(Tweens, KillingStopsOrCompletes)
{
    Tween::Move(node, Vec3(3), 1).OnComplete(Note('x')).Kill();
    // Kill(true) jumps to the end at once: the move reaches 2 and the callback runs without a
    // frame.
    Sequence::Create(*owner).Append(Tween::Move(node, {2, 0, 0}, 1)).AppendCallback(Note('a')).Kill(true);
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(node->Position().x, 2);

    Sequence::Create(*owner).Append(Tween::Move(node, {9, 0, 0}, 1)).OnComplete(Note('y')).Kill();
    world.Step(2);
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(node->Position().x, 2);
}

TEST_F(Tweens, EndWithTheirTargetOrOwnerButASequenceOutlivesAPart)
{
    const Ref<Node> other = Node::Create("Other");
    Tween::Move(node, Vec3(1), 1).OnComplete(Note('x'));
    // Moves other, but belongs to node, so it ends with node although its target lives on.
    Tween::Move(other, Vec3(1), 1).SetOwner(*node).OnComplete(Note('y'));
    Tween::Move(nullptr, Vec3(1), 1).OnComplete(Note('z'));
    // Owned by owner, so losing the target of a part does not end it, and its completion still
    // runs.
    Sequence::Create(*owner).Append(Tween::Move(node, Vec3(1), 1)).OnComplete(Note('a'));
    Frames(1);
    node->DestroyNow();
    Frames(59);
    EXPECT_EQ(trace, "a");
}

TEST_F(Tweens, CallbacksMayKillDestroyAndThrow)
{
    for (const bool complete : {false, true})
    {
        const Sequence self = Sequence::Create(*owner);
        // The sequence kills itself from its own callback. A plain kill drops the callback that
        // follows, so x is not noted, while a completing one still runs it and notes a.
        self.AppendCallback([=] { self.Kill(complete); }).AppendCallback(Note(complete ? 'a' : 'x'));
    }
    Sequence::Create(*node).AppendCallback([this] { node->DestroyNow(); }).AppendCallback(Note('y'));
    // The exception is logged and the sequence carries on, so b is still noted.
    Sequence::Create(*owner).AppendCallback([] { throw std::runtime_error("oops"); }).OnComplete(Note('b'));
    Tween::Tint(owner->AddComponent<CanvasGroup>(), Color::Black(), 1); // a group has no colour
    Frames(3);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(log.TakeErrors("oops"), 1);
    EXPECT_EQ(log.TakeErrors("A tween failed"), 1);
}

TEST(Eases, RunFromZeroToOneWithoutAJump)
{
    // Compares neighbouring points a thousandth apart. The loop covers the curves declared before
    // Ease::Step.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease)
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(Ease(ease), step / 1000), Eased(Ease(ease), (step + 1) / 1000), 0.01) << ease;
}

TEST(Eases, DampingSettlesAlikeAtAnyFrameRate)
{
    float velocity = 0;
    float value = 1000;
    for (int i = 0; i < 60; ++i)
        value = SmoothDamp(value, 50, velocity, 0.3f, 1.0f / 60);
    // SmoothDamp carries its speed in this variable from call to call, so the single long step
    // must begin again from rest.
    velocity = 0;
    EXPECT_NEAR(value, SmoothDamp(1000, 50, velocity, 0.3f, 1), 0.01);
    // After one second about 9.3 of the distance of 950 is left, roughly one percent.
    EXPECT_NEAR(value, 59.3, 0.1);
}

} // namespace
} // namespace engine
