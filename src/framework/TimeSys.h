#pragma once

#include "framework/Callback.h"
#include "framework/SingletonMono.h"

#include <any>
#include <memory>
#include <set>
#include <vector>

namespace hexleap
{

enum class TimeType
{
    Millisecond,
    Second,
    Minute,
    Hour,
    Day,
};

// A repeating call. Its times are milliseconds or, for a frame task, frames.
struct TimerTask
{
    Callback<TimerTask&> callback;
    double bsetTime = 0; // when it is due
    double delayTime = 0;
    int currNum = 0; // the firings left
    int tID = 0;
    std::any extend_data;
};

// Runs counted or endless tasks, on the run's clock or on its own count of frames.
class TimeSys : public SingletonMono<TimeSys>
{
public:
    static constexpr int Endless = -1;

    int AddTimerTask(float delayTime, Callback<TimerTask&> action, TimeType timeType, int num,
                     std::any extend_data = {});
    // The task goes at the end of the next step, and still fires in that step if it is due.
    bool DelTimerTask(int id);
    // The replacement takes the task's place in the order, under a new id.
    bool RepTimerTask(int id, float delayTime, Callback<TimerTask&> action, TimeType timeType, int num);

    int AddFrameTimerTask(int delayTime, Callback<> action, int num);
    bool DelFrameTimerTask(int id);
    // Replaces every frame task.
    bool RepFrameTimerTask(int delayTime, const Callback<>& action, int num);

private:
    // Shared, so that a task outlives its own replacement while its callback runs.
    using Tasks = std::vector<std::shared_ptr<TimerTask>>;

    void OnUpdate() override;
    void Walk(const Tasks& tasks, double now);
    void Sweep();
    bool Mark(const Tasks& tasks, int id);
    void Replace(std::shared_ptr<TimerTask>& task, std::shared_ptr<TimerTask> replacement);
    std::shared_ptr<TimerTask> MakeTask(double now, double delay, Callback<TimerTask&> action, int num);
    std::shared_ptr<TimerTask> MakeFrameTask(int delay, Callback<> action, int num);

    Tasks timerTasks;
    Tasks frameTasks;
    std::set<int> tIDs;
    std::set<int> m_markedIDs;
    int tID = 0;
    int64_t frame = 0;
};

} // namespace hexleap
