#pragma once

#include "framework/Callback.h"
#include "framework/SingletonMono.h"

namespace hexleap
{

// Calls that wait in game time. A wait of 0 seconds ends on the next frame.
class DelayUtility : public SingletonMono<DelayUtility>
{
public:
    RoutineHandle AddDelay(float time, Callback<> onCompleted);
    // Is dropped when the owner goes first.
    RoutineHandle AddDelay(const Tracked& owner, float time, Callback<> onCompleted);
    // 0 frames or fewer calls back at once.
    RoutineHandle AddDelayFrame(int delayFrame, Callback<> onCompleted);

    static Routine _Delay(float dt, Callback<> onCompleted);

private:
    static Routine _DelayFrame(int delayFrame, Callback<> onCompleted);
};

} // namespace hexleap
