/*
 * Plays clips by writing their tracks' values to nodes and components once a frame. Play binds
 * each track to what it moves, shows time 0 and enlists the animator with the Animators service,
 * whose Tick then calls Advance. Advance moves the time on, and PlayTo shows the values first and
 * sends the events that were passed afterwards. Hooks and handlers run in the middle of this and
 * may play or stop something, so m_take is compared after each of them before the old clip is
 * touched again.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Looks.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{

// The service that advances the animators that are playing.
class Animators final : public System
{
public:
    Animators() : System(Phase::Animation) {}

    void Enlist(Animator& animator)
    {
        // The flag keeps an animator from being listed twice, which would advance it twice a
        // frame.
        if (!std::exchange(animator.m_enlisted, true))
            m_playing.emplace_back(&animator);
    }

private:
    void Tick() override
    {
        // Those that a handler adds wait for the next frame.
        const size_t count = m_playing.size();
        for (size_t i = 0; i < count; ++i)
            if (Animator* animator = m_playing[i].Get(); animator && animator->IsRunning() && animator->IsPlaying())
                animator->Advance(Time::Delta());
        // Entries leave only after the loop, so that its indices stay valid. An animator that is
        // switched off in the middle of a clip stays listed and goes on from where it stood.
        std::erase_if(m_playing, [](const Ref<Animator>& animator) {
            if (animator)
                animator->m_enlisted = animator->IsPlaying();
            return !animator || !animator->m_enlisted;
        });
    }

    std::vector<Ref<Animator>> m_playing;
};

namespace
{

using Property = Clip::Property;

Component* FirstWith(const Node& node, bool (*has)(const Component&))
{
    const auto found = std::ranges::find_if(node.Components(), [has](const auto& c) { return has(*c); });
    return found == node.Components().end() ? nullptr : found->get();
}

// Alpha goes to a group if the node has one; otherwise, and for Color, the first component with a
// colour is taken.
Component* LookFor(const Node& node, Property property)
{
    if (Component* group = FirstWith(node, Looks::IsGroup); group && property == Property::Alpha)
        return group;
    return FirstWith(node, Looks::HasColor);
}

bool IsLook(Property property)
{
    return property == Property::Color || property == Property::Alpha;
}

} // namespace

void Read(const Data& data, Animator::Clips& clips)
{
    for (const Data& entry : data.Members())
    {
        const auto clip = entry.IsString() ? Resources::Load<Clip>(entry.AsString()) : Clip::FromData(entry);
        if (!clip)
            entry.Fail("there is no clip \"" + entry.AsString() + "\"");
        clips.byName[entry.Key()] = clip;
    }
}

void Animator::Describe(Fields& field)
{
    field("clips", m_clips);
    field("play", m_autoplay);
    field("speed", m_speed);
}

void Animator::OnEnable()
{
    if (!m_autoplay.empty())
        Play(m_autoplay);
}

bool Animator::Play(std::string_view name)
{
    const auto found = m_clips.byName.find(name);
    if (found == m_clips.byName.end())
    {
        Console::Error(GetNode().Path() + " has no clip \"" + std::string(name) + "\"");
        return false;
    }
    // Takes back what the last clip's offset tracks had added; otherwise the node would stay
    // shifted, as new bindings count from zero. For this the bindings are kept after Stop.
    for (Binding& binding : m_bindings)
        if (binding.node && binding.track->property == Property::Offset)
            Apply(binding, Vec4(0));
    m_bindings.clear();

    m_clip = found->second.get();
    m_time = 0;
    m_nextEvent = 0;
    ++m_take;
    for (const Clip::Track& track : m_clip->tracks)
        Bind(track);
    Service<Animators>().Enlist(*this);
    // Events at time 0 are not sent here but by the first Advance.
    Show(0);
    return true;
}

void Animator::Stop()
{
    m_clip = nullptr;
    ++m_take;
}

void Animator::Bind(const Clip::Track& track)
{
    const Ref<Node> node = TryFind(track.path);
    Component* look = node && IsLook(track.property) ? LookFor(*node, track.property) : nullptr;
    if (node && (look || !IsLook(track.property)))
        m_bindings.push_back({&track, node, look});
    else
        Console::Error(track.place + ": nothing that this track can change is at \"" + track.path + "\"");
}

void Animator::Advance(float seconds)
{
    const double length = m_clip->length;
    // A negative speed holds the clip still, since m_nextEvent cannot run backwards.
    m_time += std::max(0.0f, seconds * m_speed);
    const bool atEnd = m_time >= length - TimeSlack;
    if (!PlayTo(atEnd ? length : m_time) || !atEnd)
        return;
    if (m_clip->loop)
    {
        // With a length of 2, a time of 2.5 has first shown the end at 2 and now goes on at 0.5,
        // sending the events up to there. A time just short of the length counts as the length and
        // gives 0.
        m_time = std::fmod(std::max(m_time, length), length);
        m_nextEvent = 0;
        PlayTo(m_time);
        return;
    }
    // Stopping comes first, so that a handler of onComplete can play the next clip without its
    // being stopped here.
    Stop();
    onComplete.Emit();
}

bool Animator::PlayTo(double time)
{
    const unsigned take = m_take;
    Show(time);
    while (IsStillOn(take) && m_nextEvent < m_clip->events.size() &&
           m_clip->events[m_nextEvent].time <= time + TimeSlack)
        onEvent.Emit(m_clip->events[m_nextEvent++].name);
    return IsStillOn(take);
}

void Animator::Show(double time)
{
    // By index: switching a node runs hooks, which may play something else.
    const unsigned take = m_take;
    for (size_t i = 0; IsStillOn(take) && i < m_bindings.size(); ++i)
        if (Binding& binding = m_bindings[i]; binding.node)
            Apply(binding, binding.track->ValueAt(static_cast<float>(time)));
}

void Animator::Apply(Binding& binding, Vec4 value)
{
    Node& node = *binding.node;
    switch (binding.track->property)
    {
    case Property::Position:
        node.SetAnchoredPosition(value);
        if (const Vec3 local = node.LocalPosition(); local.z != value.z)
            node.SetLocalPosition({local.x, local.y, value.z});
        break;
    case Property::Offset:
        // Only the difference is added, so the node's own position is kept. At x = 100, an offset
        // of 5 gives 105, and a following 8 gives 105 - 5 + 8 = 108.
        if (const Vec3 before = std::exchange(binding.offset, Vec3(value)); before != binding.offset)
            node.SetLocalPosition(node.LocalPosition() - before + binding.offset);
        break;
    case Property::Rotation:
        node.SetLocalRotation(FromEuler(value));
        break;
    case Property::Scale:
        node.SetLocalScale(value);
        break;
    case Property::Active:
        node.SetActive(value.x != 0);
        break;
    case Property::Color:
        Looks::SetColor(*binding.look, {value.r, value.g, value.b, value.a});
        break;
    case Property::Alpha:
        Looks::SetAlpha(*binding.look, value.x);
        break;
    }
}

} // namespace engine
