#pragma once

#include "framework/Callback.h"
#include "framework/ObjectPool.h"
#include "framework/SingletonMono.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace hexleap
{

// Watches the wall clock: tells of each new hour, minute and second, and runs schedules on the corrected time stamp.
class TimeManager : public SingletonMono<TimeManager>
{
public:
    // Reads the clock without telling anybody.
    void Init();
    // The next frame tells of all three values.
    void UnInit();

    int CurrentHour() const { return m_hour.value; }
    int CurrentMinute() const { return m_minute.value; }
    int CurrentSecond() const { return m_second.value; }
    // A value that differs from the last one seen calls its callbacks.
    void SetCurrentHour(int hour) { m_hour.MoveTo(hour); }
    void SetCurrentMinute(int minute) { m_minute.MoveTo(minute); }
    void SetCurrentSecond(int second) { m_second.MoveTo(second); }

    // A removal takes out the callback that the owner added last.
    void AddHourCallback(int hour, const Tracked& owner, Callback<> callback)
    {
        m_hour.Add(hour, owner, std::move(callback));
    }
    void AddMinuteCallback(int minute, const Tracked& owner, Callback<> callback)
    {
        m_minute.Add(minute, owner, std::move(callback));
    }
    void AddSecondCallback(int second, const Tracked& owner, Callback<> callback)
    {
        m_second.Add(second, owner, std::move(callback));
    }
    void RemoveHourCallback(int hour, const Tracked& owner) { m_hour.Remove(hour, owner); }
    void RemoveMinuteCallback(int minute, const Tracked& owner) { m_minute.Remove(minute, owner); }
    void RemoveSecondCallback(int second, const Tracked& owner) { m_second.Remove(second, owner); }

    // The first firing is placed on the device's stamp but judged by the corrected one, so it comes earlier by the
    // server's offset. A schedule fires at most once a frame.
    int AddSchedule(int64_t startSecond, int64_t perSecond, Callback<> invoke);
    bool RemoveSchedule(int id);
    void RemoveAllSchedules();

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t SecondToTicks(int s) { return s * TicksPerSecond; }
    static constexpr int64_t MinuteToTicks(int m) { return SecondToTicks(m) * 60; }
    static constexpr int64_t HourToTicks(int h) { return MinuteToTicks(h) * 60; }
    static constexpr int64_t TicksToSecond(int64_t t) { return t / TicksPerSecond; }

private:
    // One hand of the clock: where it was seen last, and who waits for which value.
    struct Hand
    {
        void Add(int at, const Tracked& owner, Callback<> callback);
        void Remove(int at, const Tracked& owner);
        void MoveTo(int now);

        int value = 0;
        std::map<int, std::vector<std::pair<Life, Callback<>>>> callbacks;
    };

    struct ScheduleItem : IPoolable
    {
        void OnNew() override { m_OnCallback = nullptr; }

        Callback<> m_OnCallback;
        int64_t m_lDurationSecond = 0;
        int64_t m_lNextStamp = 0;
        int m_ID = 0;
    };

    void OnUpdate() override;
    void RunSchedules();
    std::vector<std::unique_ptr<ScheduleItem>>::iterator FindSchedule(int id);

    Hand m_hour;
    Hand m_minute;
    Hand m_second;
    std::vector<std::unique_ptr<ScheduleItem>> m_ScheduleItems_;
    int m_iSheduleID_ = 0;
};

} // namespace hexleap
