#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/System.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{

// Sums of frame times fall a hair short of round numbers, which must not cost a frame.
inline constexpr double TimeSlack = 1e-5;

// What stands behind a Tween or a Sequence: a change of its own, or other timelines at their times.
class Timeline
{
public:
    Life target;
    Life owner;
    double duration = 0; // of one round
    double delay = 0;
    int loops = 1;
    Ease ease = Ease::OutQuad;
    std::function<std::function<void(float)>()> begin;
    std::vector<std::function<void()>> onComplete;

    bool IsActive() const { return !m_killed && !m_done && target.IsAlive() && owner.IsAlive(); }
    bool IsNested() const { return m_nested; }

    void Append(std::shared_ptr<Timeline> child);
    void Advance(double seconds) { PlayTo(m_time + seconds); }
    void Kill(bool complete);
    // Lets go of what the callbacks hold, which may be a handle to this very timeline.
    void Release();

private:
    struct Child
    {
        double at;
        std::shared_ptr<Timeline> timeline;
    };

    void PlayTo(double time);
    void PlayRound(double time);
    void PlayChildren(double time);
    void Show(double share);
    void Rewind();
    void RewindChildren();

    std::vector<Child> m_children; // by time
    size_t m_started = 0;          // how many of them this round has reached
    std::function<void(float)> m_apply;
    double m_time = 0;
    int64_t m_round = 0;
    bool m_nested = false;
    bool m_completing = false;
    bool m_done = false;
    bool m_killed = false;
};

// The service that advances every timeline that is not part of another.
class Timelines final : public System
{
public:
    Timelines() : System(Phase::Animation) {}
    ~Timelines() override;

    std::shared_ptr<Timeline> Add(Life target);

private:
    void Tick() override;

    std::vector<std::shared_ptr<Timeline>> m_running;
};

} // namespace engine
