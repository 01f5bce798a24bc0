#include "engine/animation/Timeline.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace engine
{

void Timeline::Append(std::shared_ptr<Timeline> child)
{
    // An endless part would hold up the rest for good.
    child->loops = std::max(child->loops, 1);
    child->m_nested = true;
    const double at = std::exchange(duration, duration + child->delay + child->duration * child->loops);
    m_children.push_back({at, std::move(child)});
}

void Timeline::PlayTo(double time)
{
    m_time = time;
    const double played = time - delay;
    if (played < -TimeSlack)
        return;
    while (IsActive())
    {
        const double inRound = played - static_cast<double>(m_round) * duration;
        PlayRound(inRound);
        // A callback may have ended this timeline, or made it longer.
        if (!IsActive() || inRound < duration - TimeSlack)
            return;
        if (++m_round == loops)
            break;
        RewindChildren();
        if (duration <= 0 && loops == Tween::Forever)
            return;
    }
    if (!IsActive())
        return;
    m_done = true;
    for (const auto& callback : onComplete)
        if (owner.IsAlive())
            Console::Guard("A tween's callback", callback);
}

void Timeline::PlayRound(double time)
{
    if (begin)
        Show(time < duration - TimeSlack ? time / duration : 1);
    // A stop at each start keeps the order of things in a long frame.
    while (m_started < m_children.size() && m_children[m_started].at <= time + TimeSlack)
        PlayChildren(m_children[m_started++].at);
    PlayChildren(time);
}

void Timeline::PlayChildren(double time)
{
    // By index: a callback may add to the sequence.
    for (size_t i = 0; i < m_started && IsActive(); ++i)
        m_children[i].timeline->PlayTo(time - m_children[i].at);
}

void Timeline::Show(double share)
{
    try
    {
        if (!m_apply)
            m_apply = begin();
        m_apply(Eased(ease, static_cast<float>(share)));
    }
    catch (const std::exception& error)
    {
        Console::ReportException("A tween", error);
        m_killed = true;
    }
}

void Timeline::Rewind()
{
    m_done = false;
    m_round = 0;
    RewindChildren();
    if (m_apply && IsActive())
        Show(0);
}

void Timeline::RewindChildren()
{
    m_started = 0;
    // The last first, so that the earliest change of a value has the final word.
    for (size_t i = m_children.size(); i-- > 0;)
        m_children[i].timeline->Rewind();
}

void Timeline::Kill(bool complete)
{
    if (complete && loops != Tween::Forever && !std::exchange(m_completing, true))
        PlayTo(delay + duration * loops);
    m_killed = true;
    for (const Child& child : m_children)
        child.timeline->Kill(false);
}

void Timeline::Release()
{
    m_killed = true;
    for (const Child& child : std::exchange(m_children, {}))
        child.timeline->Release();
    begin = nullptr;
    m_apply = nullptr;
    onComplete.clear();
}

Timelines::~Timelines()
{
    for (const auto& timeline : std::exchange(m_running, {}))
        timeline->Release();
}

std::shared_ptr<Timeline> Timelines::Add(Life target)
{
    auto timeline = std::make_shared<Timeline>();
    timeline->target = timeline->owner = target;
    return m_running.emplace_back(std::move(timeline));
}

void Timelines::Tick()
{
    // Those that a callback adds wait for the next frame.
    const size_t count = m_running.size();
    for (size_t i = 0; i < count; ++i)
        if (!m_running[i]->IsNested())
            m_running[i]->Advance(Time::Delta());
    for (size_t i = 0; i < m_running.size(); ++i) // NOLINT(modernize-loop-convert)
        if (!m_running[i]->IsNested() && !m_running[i]->IsActive())
            m_running[i]->Release();
    std::erase_if(m_running, [](const auto& timeline) { return timeline->IsNested() || !timeline->IsActive(); });
}

} // namespace engine
