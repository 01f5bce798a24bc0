/*
 * Builds the timelines behind tweens and sequences, and changes them through handles. Each kind of
 * tween gives Start a function that Timeline calls when the change is first shown: it reads the
 * starting value and returns the function that applies each share. The Timelines service holds the
 * timeline too, so it runs on without a handle. Setters go through Live and return a handle to the
 * same timeline, for chaining.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Looks.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

template <class T>
Life LifeOf(const Ref<T>& object)
{
    return object ? object->GetLife() : Life{};
}

Vec3 PointAlong(const std::vector<Vec3>& points, float distance)
{
    // Uses up the distance segment by segment. With points at 0, 3 and 7 on a line, a distance of
    // 5 leaves 2 of the second segment's 4, so halfway. Repeated points have no length and are
    // skipped, which avoids a division by zero. There must be at least one point.
    for (size_t i = 1; i < points.size(); ++i)
    {
        const float length = glm::distance(points[i - 1], points[i]);
        if (length > 0 && distance < length)
            return glm::mix(points[i - 1], points[i], distance / length);
        distance -= length;
    }
    return points.back();
}

Vec3 LocalAngles(const Node& node)
{
    // Rounding can turn an angle of 0 into almost 360, which would cost a whole turn.
    constexpr float NearlyFullTurn = 359.99f;
    const Vec3 angles = ToEuler(node.LocalRotation());
    // Chosen for each axis alone: 359.995 becomes 0 and the others stay.
    return glm::mix(angles, Vec3(0), glm::greaterThan(angles, Vec3(NearlyFullTurn)));
}

} // namespace

Tween Tween::Start(Life target, float seconds, std::function<Apply()> begin)
{
    auto timeline = Service<Timelines>().Add(target);
    // A negative time becomes 0, and such a change shows its end at once.
    timeline->duration = std::max(0.0f, seconds);
    timeline->begin = std::move(begin);
    return Tween(std::move(timeline));
}

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds)
{
    return Start(LifeOf(node), seconds, [=]() -> Apply {
        // The position is read in here, not in Move, so a tween in a sequence starts from where
        // the earlier ones left the node.
        return [=, from = node->Position()](float t) { node->SetPosition(glm::mix(from, to, t)); };
    });
}

Tween Tween::MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds)
{
    return Start(LifeOf(node), seconds, [node, points = std::move(points)]() mutable -> Apply {
        // Also keeps the list from being empty when the caller gave no points.
        points.insert(points.begin(), node->Position());
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i)
            length += glm::distance(points[i - 1], points[i]);
        // From 1 on the node rests at the last point, so an ease that overshoots does not leave
        // the path.
        return [=](float t) { node->SetPosition(t < 1 ? PointAlong(points, t * length) : points.back()); };
    });
}

Tween Tween::Rotate(Ref<Node> node, Vec3 degrees, float seconds)
{
    return Start(LifeOf(node), seconds, [=]() -> Apply {
        // Mixes the angles as plain numbers: from 350 to 10 it turns back by 340 degrees, not on
        // by 20.
        return
            [=, from = LocalAngles(*node)](float t) { node->SetLocalRotation(FromEuler(glm::mix(from, degrees, t))); };
    });
}

Tween Tween::Fade(Ref<Component> target, float alpha, float seconds)
{
    return Start(LifeOf(target), seconds, [=]() -> Apply {
        // If the target has no alpha, Looks throws, and Timeline::Show reports it and kills the
        // tween.
        return [=, from = Looks::Alpha(*target)](float t) { Looks::SetAlpha(*target, std::lerp(from, alpha, t)); };
    });
}

Tween Tween::Tint(Ref<Component> target, Color to, float seconds)
{
    return Start(LifeOf(target), seconds, [=]() -> Apply {
        return [=, from = Looks::GetColor(*target)](float t) { Looks::SetColor(*target, Mix(from, to, t)); };
    });
}

Tween Tween::SetEase(Ease ease) const
{
    if (Timeline* timeline = Live())
        timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    // Counts once, before the first round, and not between rounds.
    if (Timeline* timeline = Live())
        timeline->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count) const
{
    // 0 becomes one round, and a negative count is endless.
    if (Timeline* timeline = Live())
        timeline->loops = count < 0 ? Forever : std::max(count, 1);
    return *this;
}

Tween Tween::SetOwner(const Tracked& owner) const
{
    // Replaces the owner, which was the target until now; the timeline still ends with the target
    // as well.
    if (Timeline* timeline = Live())
        timeline->owner = owner.GetLife();
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (Timeline* timeline = Live(); timeline && callback)
        timeline->onComplete.push_back(std::move(callback));
    return *this;
}

bool Tween::IsActive() const
{
    return m_timeline && m_timeline->IsActive();
}

void Tween::Kill(bool complete) const
{
    if (Timeline* timeline = Live())
        timeline->Kill(complete);
}

Timeline* Tween::Live() const
{
    return IsActive() ? m_timeline.get() : nullptr;
}

Sequence Sequence::Create(const Tracked& owner)
{
    return Sequence(Service<Timelines>().Add(owner.GetLife()));
}

Sequence Sequence::Append(const Tween& tween) const
{
    // The service already holds the tween, so it would play by itself if the sequence has ended. A
    // sequence cannot contain itself, and a nested tween already has a parent to advance it.
    if (!Live())
        tween.Kill();
    else if (tween.IsActive() && tween.Live() != Live() && !tween.Live()->IsNested())
        Live()->Append(tween.m_timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    // Only moves the end, where the next part begins: after 0.5 a move of 2 starts at 0.5 and ends
    // at 2.5.
    if (Timeline* timeline = Live())
        timeline->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    // A tween of no length and no change, whose completion is the callback. Rewinding lets it
    // complete again, so it runs in each round.
    return Live() ? Append(Start(Live()->target, 0, nullptr).OnComplete(std::move(callback))) : *this;
}

Sequence Sequence::SetLoops(int count) const
{
    // Repeated here to return a Sequence, so that Append can follow in the chain.
    Tween::SetLoops(count);
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> callback) const
{
    Tween::OnComplete(std::move(callback));
    return *this;
}

} // namespace engine
