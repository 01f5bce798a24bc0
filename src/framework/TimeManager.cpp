#include "framework/TimeManager.h"

#include "engine/core/Console.h"
#include "framework/utility/TimeStamps.h"

#include <algorithm>

namespace hexleap
{

void TimeManager::Hand::Add(int at, const Tracked& owner, Callback<> callback)
{
    callbacks[at].emplace_back(owner.GetLife(), std::move(callback));
}

void TimeManager::Hand::Remove(int at, const Tracked& owner)
{
    auto& list = callbacks[at];
    const auto last = std::find_if(list.rbegin(), list.rend(), [&](auto& c) { return c.first == owner.GetLife(); });
    if (last != list.rend())
        list.erase(std::next(last).base());
}

void TimeManager::Hand::MoveTo(int now)
{
    if (std::exchange(value, now) == now || !callbacks.contains(now))
        return;
    for (const auto& [owner, callback] : std::vector(callbacks[now]))
        if (owner.IsAlive() && callback)
            Console::Guard("A clock callback", callback);
}

void TimeManager::Init()
{
    const Utility::DateTime now = Utility::GetDeviceDate();
    m_hour.value = now.Hour;
    m_minute.value = now.Minute;
    m_second.value = now.Second;
}

void TimeManager::UnInit()
{
    m_hour.value = m_minute.value = m_second.value = -1;
}

int TimeManager::AddSchedule(int64_t startSecond, int64_t perSecond, Callback<> invoke)
{
    ScheduleItem& item = *m_ScheduleItems_.emplace_back(ObjectPool::New<ScheduleItem>());
    item.m_OnCallback = std::move(invoke);
    item.m_lDurationSecond = perSecond;
    item.m_lNextStamp = startSecond + Utility::GetDeviceStampSeconds();
    item.m_ID = m_iSheduleID_++;
    return item.m_ID;
}

bool TimeManager::RemoveSchedule(int id)
{
    const auto item = FindSchedule(id);
    if (item == m_ScheduleItems_.end())
        return false;
    ObjectPool::Delete(std::move(*item));
    m_ScheduleItems_.erase(item);
    return true;
}

void TimeManager::RemoveAllSchedules()
{
    for (auto& item : std::exchange(m_ScheduleItems_, {}))
        ObjectPool::Delete(std::move(item));
}

void TimeManager::OnUpdate()
{
    const Utility::DateTime now = Utility::GetDeviceDate();
    SetCurrentHour(now.Hour);
    SetCurrentMinute(now.Minute);
    SetCurrentSecond(now.Second);
    RunSchedules();
}

void TimeManager::RunSchedules()
{
    // By id, because an action may add and remove schedules.
    const int now = Utility::GetNowStampSeconds();
    std::vector<int> due;
    for (const auto& item : m_ScheduleItems_)
        if (now >= item->m_lNextStamp)
            due.push_back(item->m_ID);

    for (const int id : due)
    {
        const auto found = FindSchedule(id);
        if (found == m_ScheduleItems_.end())
            continue;
        ScheduleItem& item = **found;
        item.m_lNextStamp += item.m_lDurationSecond;
        if (const Callback<> action = item.m_OnCallback)
            Console::Guard("A schedule", action);
    }
}

std::vector<std::unique_ptr<TimeManager::ScheduleItem>>::iterator TimeManager::FindSchedule(int id)
{
    return std::ranges::find(m_ScheduleItems_, id, &ScheduleItem::m_ID);
}

} // namespace hexleap
