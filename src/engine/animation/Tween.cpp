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
    return glm::mix(angles, Vec3(0), glm::greaterThan(angles, Vec3(NearlyFullTurn)));
}

} // namespace

Tween Tween::Start(Life target, float seconds, std::function<Apply()> begin)
{
    auto timeline = Service<Timelines>().Add(target);
    timeline->duration = std::max(0.0f, seconds);
    timeline->begin = std::move(begin);
    return Tween(std::move(timeline));
}

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds)
{
    return Start(LifeOf(node), seconds, [=]() -> Apply {
        return [=, from = node->Position()](float t) { node->SetPosition(glm::mix(from, to, t)); };
    });
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 to, float seconds)
{
    return Start(LifeOf(node), seconds, [=]() -> Apply {
        return [=, from = node->LocalPosition()](float t) { node->SetLocalPosition(glm::mix(from, to, t)); };
    });
}

Tween Tween::MoveAlong(Ref<Node> node, std::vector<Vec3> points, float seconds)
{
    return Start(LifeOf(node), seconds, [node, points = std::move(points)]() mutable -> Apply {
        points.insert(points.begin(), node->Position());
        float length = 0;
        for (size_t i = 1; i < points.size(); ++i)
            length += glm::distance(points[i - 1], points[i]);
        return [=](float t) { node->SetPosition(t < 1 ? PointAlong(points, t * length) : points.back()); };
    });
}

Tween Tween::Rotate(Ref<Node> node, Vec3 degrees, float seconds)
{
    return Start(LifeOf(node), seconds, [=]() -> Apply {
        return
            [=, from = LocalAngles(*node)](float t) { node->SetLocalRotation(FromEuler(glm::mix(from, degrees, t))); };
    });
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds)
{
    return Start(LifeOf(node), seconds, [=]() -> Apply {
        return [=, from = node->LocalScale()](float t) { node->SetLocalScale(glm::mix(from, to, t)); };
    });
}

Tween Tween::Fade(Ref<Component> target, float alpha, float seconds)
{
    return Start(LifeOf(target), seconds, [=]() -> Apply {
        return [=, from = Looks::Alpha(*target)](float t) { Looks::SetAlpha(*target, std::lerp(from, alpha, t)); };
    });
}

Tween Tween::Tint(Ref<Component> target, Color to, float seconds)
{
    return Start(LifeOf(target), seconds, [=]() -> Apply {
        return [=, from = Looks::GetColor(*target)](float t) { Looks::SetColor(*target, Mix(from, to, t)); };
    });
}

Tween Tween::Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> set)
{
    return Start(owner.GetLife(), seconds,
                 [=, set = std::move(set)]() -> Apply { return [=](float t) { set(std::lerp(from, to, t)); }; });
}

Tween Tween::SetEase(Ease ease) const
{
    if (Timeline* timeline = Live())
        timeline->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (Timeline* timeline = Live())
        timeline->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const
{
    if (Timeline* timeline = Live())
    {
        timeline->loops = count < 0 ? Forever : std::max(count, 1);
        timeline->yoyo = loop == Loop::Yoyo;
    }
    return *this;
}

Tween Tween::SetOwner(const Tracked& owner) const
{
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

void Tween::KillAll(const Tracked& target, bool complete)
{
    Service<Timelines>().KillAll(target.GetLife(), complete);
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
    if (Timeline* timeline = Live())
        timeline->lastAppendedAt = timeline->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    return Place(Live() ? Live()->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const
{
    return Place(std::max(0.0f, at), tween);
}

Sequence Sequence::Place(double at, const Tween& tween) const
{
    if (!Live())
        tween.Kill();
    else if (tween.IsActive() && tween.Live() != Live() && !tween.Live()->IsNested())
        Live()->Adopt(at, tween.m_timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (Timeline* timeline = Live())
    {
        timeline->lastAppendedAt = timeline->duration;
        timeline->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    return Live() ? Append(Start(Live()->target, 0, nullptr).OnComplete(std::move(callback))) : *this;
}

Sequence Sequence::SetLoops(int count) const
{
    Tween::SetLoops(count);
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> callback) const
{
    Tween::OnComplete(std::move(callback));
    return *this;
}

} // namespace engine
