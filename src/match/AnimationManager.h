#pragma once

#include "engine/animation/Tween.h"
#include "framework/Callback.h"
#include "framework/SingletonMono.h"
#include "framework/kinds/AnimationType.h"

#include <map>
#include <vector>

namespace hexleap
{

// The timeline on which one result of the server is shown. Its actions are collected by kind between StartAnimation
// and EndAnimation, and played in a fixed order of kinds, with fixed waits. While no timeline is being collected or
// played, an action runs at once.
class AnimationManager : public SingletonMono<AnimationManager>
{
public:
    void StartAnimation();
    Sequence EndAnimation();
    bool isAnimationStart() const { return m_isAnimiaionStart_; }
    // Drops the timeline with all that it has not played yet, and lets go of the result gate without an event.
    void Cancel();

    // In the order in which they play.
    void AppendBeginAni(Callback<> action) { Append(AnimationType::Ani_ActionBegin, std::move(action)); }
    void AppendSwitchTargetAni(Callback<> action);
    void AppendBeforeVitReduceAni(Callback<> action) { Append(AnimationType::Ani_BeforeVitReduce, std::move(action)); }
    void AppendVitReduceAni(Callback<> action) { Append(AnimationType::Ani_VitReduce, std::move(action)); }
    void AppendMoveCellAni(Callback<> action) { Append(AnimationType::Ani_MoveChess, std::move(action)); }
    void AppendVitAddAni(Callback<> action) { Append(AnimationType::Ani_VitAdd, std::move(action)); }
    void AppendBeforeVitPunishAni(Callback<> action) { Append(AnimationType::Ani_BeforeVitPunish, std::move(action)); }
    void AppendVitPunishAni(Callback<> action) { Append(AnimationType::Ani_VitPunish, std::move(action)); }
    void AppendVitRestoreAni(Callback<> action) { Append(AnimationType::Ani_VitRestore, std::move(action)); }
    void AppendSwitchTargetBackAni(Callback<> action);
    void AppendEndCallback(Callback<> action) { Append(AnimationType::Ani_EndCallback, std::move(action)); }

    // After the playing timeline has completed and announced it.
    void AppendCompleteCallback(Callback<> action);

private:
    void Append(int kind, Callback<> action);
    void PlayStep(int kind);
    void OnComplete();

    Sequence m_Sequence_;
    int m_iAniTyps = AnimationType::Ani_None;
    bool m_isAnimiaionStart_ = false;
    bool m_holdsGate = false;
    std::map<int, std::vector<Callback<>>> m_Animations;
    std::vector<Callback<>> m_afterCompletion;
};

} // namespace hexleap
