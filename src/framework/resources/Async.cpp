/*
 * Waits for a load frame by frame, and resets a handle to its unloaded state.
 */
#include "framework/resources/Async.h"

namespace hexleap
{

Routine Async::Wait(Ref<Async> handle)
{
    while (handle && !handle->isDone() && !handle->IsAbandoned())
        co_await NextFrame;
}

void Async::OnNew()
{
    refCount = 0;
    _Current = nullptr;
    _isDone = false;
    m_abandoned = false;
}

} // namespace hexleap
