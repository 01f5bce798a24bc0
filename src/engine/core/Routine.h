#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine
{

// `co_await Seconds{2}` waits in game time. No wait ends before the next frame.
struct Seconds
{
    double count = 0;
};

inline constexpr Seconds NextFrame{0};

// A coroutine that the frame loop resumes. It can wait for Seconds, NextFrame or another Routine:
//
//   while (!handle->IsDone())
//       co_await NextFrame;
//
// Write routines as functions that take their arguments by value. The captures of a lambda die before its routine.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Seconds wait);
        static Routine await_transform(Routine routine) { return routine; }

        double wakeTime = 0;
        uint64_t wakeFrame = 0;
        Routine* awaited = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Runs on if the wait is over. True once the routine has ended.
    bool Advance();
    // Throws what ended the routine, if anything did.
    void Rethrow() const;

    bool await_ready() { return Advance(); }
    void await_suspend(std::coroutine_handle<promise_type> caller) { caller.promise().awaited = this; }
    void await_resume() const { Rethrow(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

struct RunningRoutine;

// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : m_running(running) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> m_running;
};

// Runs the routine up to its first wait at once, and on from frame to frame for as long as its owner lives.
RoutineHandle StartRoutine(const Tracked& owner, Routine routine);
void StopRoutines(const Tracked& owner);
// Frees the routines whose owners have gone; the World calls it before it frees those.
void SweepRoutines();

// A routine that waits and then calls `action`, if there is one.
Routine CallAfter(double seconds, std::function<void()> action);

} // namespace engine
