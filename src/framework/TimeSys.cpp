#include "framework/TimeSys.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <limits>

namespace hexleap
{

namespace
{

double NowInMilliseconds()
{
    return Time::Now() * 1000;
}

double ToMilliseconds(double count, TimeType unit)
{
    constexpr std::array<double, 5> Lengths = {1, 1000, 60'000, 3'600'000, 86'400'000};
    const auto index = static_cast<size_t>(unit);
    return index < Lengths.size() ? count * Lengths[index] : count;
}

} // namespace

int TimeSys::AddTimerTask(float delayTime, Callback<TimerTask&> action, TimeType timeType, int num,
                          std::any extend_data)
{
    timerTasks.push_back(MakeTask(NowInMilliseconds(), ToMilliseconds(delayTime, timeType), std::move(action), num));
    timerTasks.back()->extend_data = std::move(extend_data);
    return timerTasks.back()->tID;
}

bool TimeSys::DelTimerTask(int id)
{
    return Mark(timerTasks, id);
}

bool TimeSys::RepTimerTask(int id, float delayTime, Callback<TimerTask&> action, TimeType timeType, int num)
{
    const auto task = std::ranges::find(timerTasks, id, &TimerTask::tID);
    if (task == timerTasks.end())
        return false;
    Replace(*task, MakeTask(NowInMilliseconds(), ToMilliseconds(delayTime, timeType), std::move(action), num));
    return true;
}

int TimeSys::AddFrameTimerTask(int delayTime, Callback<> action, int num)
{
    return frameTasks.emplace_back(MakeFrameTask(delayTime, std::move(action), num))->tID;
}

bool TimeSys::DelFrameTimerTask(int id)
{
    return Mark(frameTasks, id);
}

bool TimeSys::RepFrameTimerTask(int delayTime, const Callback<>& action, int num)
{
    for (auto& task : frameTasks)
        Replace(task, MakeFrameTask(delayTime, action, num));
    return !frameTasks.empty();
}

void TimeSys::OnUpdate()
{
    ++frame;
    Walk(timerTasks, NowInMilliseconds());
    Walk(frameTasks, static_cast<double>(frame));
    Sweep();
}

// Last added first. A callback can append to the list, but only the sweep shortens it.
void TimeSys::Walk(const Tasks& tasks, double now)
{
    for (size_t i = tasks.size(); i-- > 0;)
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the callback may replace it
        const std::shared_ptr<TimerTask> task = tasks[i];
        if (task->bsetTime >= now || !task->callback)
            continue;
        Console::Guard("A timer task", [&] { task->callback(*task); });
        task->bsetTime = now + task->delayTime;
        if (task->currNum != Endless && --task->currNum <= 0)
            m_markedIDs.insert(task->tID);
    }
}

void TimeSys::Sweep()
{
    for (const int id : m_markedIDs)
    {
        for (Tasks* tasks : {&timerTasks, &frameTasks})
            std::erase_if(*tasks, [id](const auto& task) { return task->tID == id; });
        tIDs.erase(id);
    }
    m_markedIDs.clear();
}

bool TimeSys::Mark(const Tasks& tasks, int id)
{
    if (std::ranges::find(tasks, id, &TimerTask::tID) == tasks.end())
        return false;
    m_markedIDs.insert(id);
    return true;
}

void TimeSys::Replace(std::shared_ptr<TimerTask>& task, std::shared_ptr<TimerTask> replacement)
{
    tIDs.erase(task->tID);
    task = std::move(replacement);
}

std::shared_ptr<TimerTask> TimeSys::MakeTask(double now, double delay, Callback<TimerTask&> action, int num)
{
    do
        tID = (tID + 1) % std::numeric_limits<int>::max();
    while (!tIDs.insert(tID).second);
    return std::make_shared<TimerTask>(TimerTask{std::move(action), now + delay, delay, num, tID, {}});
}

std::shared_ptr<TimerTask> TimeSys::MakeFrameTask(int delay, Callback<> action, int num)
{
    Callback<TimerTask&> callback;
    if (action)
        callback = [action = std::move(action)](TimerTask&) { action(); };
    return MakeTask(static_cast<double>(frame), delay, std::move(callback), num);
}

} // namespace hexleap
