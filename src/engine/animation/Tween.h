#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{

class Component;
class Node;
class Timeline;

// A handle to a change over game time. The change starts by itself at the next animation phase, from the value that
// its target has then, and ends without completing when the target is gone. Dropping the handle does not stop it, and
// every call on an empty or ended one does nothing.
//
//   Tween::Move(icon, bag, 0.6f).SetEase(Ease::InOutSine).OnComplete([icon] { icon->Destroy(); });
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;

    // To a world position.
    static Tween Move(Ref<Node> node, Vec3 to, float seconds);
    // From where the node is through the world positions, in straight lines and at an even pace.
    static Tween MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds);
    // To local angles, from the present ones in [0, 360) and through the whole difference: 720 is two turns.
    static Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds);
    // The alpha of an image, a text or a fading group.
    static Tween Fade(Ref<Component> target, float alpha, float seconds);
    // The colour of an image or a text.
    static Tween Tint(Ref<Component> target, Color to, float seconds);

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // How often it plays in all, or Forever.
    Tween SetLoops(int count) const;
    // A further object that it ends with: the one whose `this` a callback holds.
    Tween SetOwner(const Tracked& owner) const;
    // Runs after those that were added before.
    Tween OnComplete(std::function<void()> callback) const;

    // Neither completed nor killed.
    bool IsActive() const;
    // With `complete` it jumps to its end and runs the callbacks still due; an endless one just stops.
    void Kill(bool complete = false) const;

protected:
    explicit Tween(std::shared_ptr<Timeline> timeline) : m_timeline(std::move(timeline)) {}

    // Null once it has ended.
    Timeline* Live() const;

private:
    friend class Sequence;

    using Apply = std::function<void(float)>;
    // `begin` reads the starting value and gives the function that shows a share of the change.
    static Tween Start(Life target, float seconds, std::function<Apply()> begin);

    std::shared_ptr<Timeline> m_timeline;
};

// Tweens, waits and callbacks on one time line. A tween whose target is gone is passed over.
//
//   Sequence::Create(*this).AppendInterval(0.5f).Append(Tween::Move(hand, to, 2)).SetLoops(Tween::Forever);
class Sequence : public Tween
{
public:
    Sequence() = default;
    // An empty one completes at the next animation phase.
    static Sequence Create(const Tracked& owner);

    // A tween is handed over in the frame in which it was made, with its delay and loops already set.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

    // Each round starts again from the values that the first one started from.
    Sequence SetLoops(int count) const;
    Sequence OnComplete(std::function<void()> callback) const;

private:
    using Tween::SetEase;
    explicit Sequence(std::shared_ptr<Timeline> timeline) : Tween(std::move(timeline)) {}
};

} // namespace engine
