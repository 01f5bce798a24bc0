/*
 * Starts routines that wait for seconds or frames and then run a callback. The public calls return
 * the routine's handle, and the callback is moved along into the routine.
 */
#include "framework/DelayUtility.h"

namespace hexleap
{

RoutineHandle DelayUtility::AddDelay(float time, Callback<> onCompleted)
{
    // The singleton itself is the owner here.
    return AddDelay(*this, time, std::move(onCompleted));
}

RoutineHandle DelayUtility::AddDelay(const Tracked& owner, float time, Callback<> onCompleted)
{
    return engine::StartRoutine(owner, _Delay(time, std::move(onCompleted)));
}

RoutineHandle DelayUtility::AddDelayFrame(int delayFrame, Callback<> onCompleted)
{
    return StartRoutine(_DelayFrame(delayFrame, std::move(onCompleted)));
}

Routine DelayUtility::_Delay(float dt, Callback<> onCompleted)
{
    return CallAfter(dt, std::move(onCompleted));
}

Routine DelayUtility::_DelayFrame(int delayFrame, Callback<> onCompleted)
{
    // A delayFrame of 3 suspends three times.
    for (int frame = 0; frame < delayFrame; ++frame)
        co_await NextFrame;
    // An empty callback makes this a plain wait.
    if (onCompleted)
        onCompleted();
}

} // namespace hexleap
