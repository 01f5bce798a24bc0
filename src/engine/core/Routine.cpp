/*
 * Runs coroutines on behalf of Tracked objects. StartRoutine lists a routine and runs it at once
 * to its first wait; after that, each Tick of the Routines system advances it if its wait is over.
 * A routine ends when its body finishes, when it is stopped or when its owner is gone. Ending only
 * marks it, so the list can be walked meanwhile; SweepRoutines frees what has ended and must not
 * run during that walk.
 */
#include "engine/core/Routine.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace engine
{

struct RunningRoutine : Tracked
{
    RunningRoutine(Life ownerLife, Routine started) : owner(ownerLife), routine(std::move(started)) {}

    bool IsRunning() const { return !ended && owner.IsAlive(); }

    void Advance()
    {
        // The owner is checked before each resume, so the body does not continue after its owner
        // is gone.
        if (!IsRunning() || !routine.Advance())
            return;
        ended = true;
        // An exception that ended the body was stored in the promise; throwing it again inside
        // Guard logs it, and the other routines go on.
        Console::Guard("A routine", [this] { routine.Rethrow(); });
    }

    Life owner;
    Routine routine;
    bool ended = false;
};

namespace
{

// Frame times are floats: without this, sixty steps of 1/60 s might fall just short of a second.
constexpr double TimeTolerance = 1e-5;

struct Routines final : System
{
    Routines() : System(Phase::Routines) {}

    void Tick() override
    {
        // Those that start meanwhile have had their turn.
        for (size_t i = 0, count = running.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
            running[i]->Advance();
    }

    // Held by pointer, because a routine that starts another may make the list reallocate while it
    // is itself running.
    std::vector<std::unique_ptr<RunningRoutine>> running;
};

} // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds wait)
{
    wakeTime = Time::Now() + wait.count - TimeTolerance;
    // Even a wait of zero seconds lasts until the next frame.
    wakeFrame = Time::Frame() + 1;
    return {};
}

Routine::~Routine()
{
    // Destroying a suspended coroutine runs the destructors of its locals.
    if (m_coroutine)
        m_coroutine.destroy();
}

bool Routine::Advance()
{
    promise_type& promise = m_coroutine.promise();
    // While this routine awaits another, the other is advanced in its place; once that finishes,
    // this one resumes within the same call. Otherwise both the frame and the time must have come.
    const bool due = promise.awaited ? promise.awaited->Advance()
                                     : Time::Frame() >= promise.wakeFrame && Time::Now() >= promise.wakeTime;
    if (!due)
        return false;
    // Cleared before resuming, since the body may begin its next wait before resume returns.
    promise.awaited = nullptr;
    m_coroutine.resume();
    return m_coroutine.done();
}

void Routine::Rethrow() const
{
    if (m_coroutine.promise().error)
        std::rethrow_exception(m_coroutine.promise().error);
}

bool RoutineHandle::IsRunning() const
{
    return m_running && m_running->IsRunning();
}

void RoutineHandle::Stop() const
{
    // Only a mark: a routine that stops itself still runs on to its next wait, and its locals live
    // until the sweep.
    if (m_running)
        m_running->ended = true;
}

RoutineHandle StartRoutine(const Tracked& owner, Routine routine)
{
    auto& running = Service<Routines>().running;
    // The plain pointer is taken before the first advance, because the body may start other
    // routines and move the list's storage. A routine without a wait has already ended when the
    // handle is returned.
    RunningRoutine* started =
        running.emplace_back(std::make_unique<RunningRoutine>(owner.GetLife(), std::move(routine))).get();
    started->Advance();
    return RoutineHandle(started);
}

void StopRoutines(const Tracked& owner)
{
    for (const auto& running : Service<Routines>().running)
        if (running->owner == owner.GetLife())
            running->ended = true;
}

void SweepRoutines()
{
    // Freed outside the list, because a routine's locals may start or stop others as they go.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    auto& running = Service<Routines>().running;
    for (auto& routine : running)
        if (!routine->IsRunning())
            ended.push_back(std::move(routine));
    // The moved pointers left null are removed here, so the list is whole again before `ended`
    // goes out of scope and destroys the routines.
    std::erase(running, nullptr);
}

// The parameters are taken by value so that the coroutine keeps its own copies after the caller
// has returned.
Routine CallAfter(double seconds, std::function<void()> action)
{
    const Seconds wait{seconds};
    co_await wait;
    if (action)
        action();
}

} // namespace engine
