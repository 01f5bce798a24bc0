/*
 * Collects actions by kind of step and plays them as one timeline, in the order of PlayOrder and
 * not of the calls. StartAnimation opens the collection, the Append methods fill it and
 * EndAnimation builds the timeline; without a start, an appended action runs at once. The timeline
 * holds one count of GameManager's m_isAnimation, which either OnComplete or Cancel gives back.
 */
#include "match/AnimationManager.h"

#include "engine/core/Console.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "match/GameManager.h"

#include <algorithm>
#include <utility>

namespace hexleap
{
namespace
{

// Kinds are combined as bits in m_iAniTyps, so no two may share a bit. The waits are in the
// timeline's seconds.
struct Step
{
    int kind;
    float waitBefore;
    float waitAfter;
};

using During = Const::AnimationDuring;
constexpr float BarWait = During::BarFadeTime + During::AniWait;

// A kind that has no row here can be collected but is not played.
constexpr Step PlayOrder[] = {
    {AnimationType::Ani_ActionBegin, 0, During::BeginDuration},
    {AnimationType::Ani_SwitchTarget, 0, During::SwitchTargetDuration},
    {AnimationType::Ani_BeforeVitReduce, 0, During::AniWait},
    {AnimationType::Ani_VitReduce, During::AniWait, BarWait},
    {AnimationType::Ani_MoveChess, 0, During::JumpDuration + During::AniWait},
    {AnimationType::Ani_VitAdd, 0, BarWait},
    {AnimationType::Ani_BeforeVitPunish, 0, During::AniWait},
    {AnimationType::Ani_VitPunish, 0, BarWait},
    {AnimationType::Ani_VitRestore, 0, BarWait},
    {AnimationType::Ani_SwitchTargetBack, 0, 0},
    {AnimationType::Ani_EndCallback, 0, 0},
};

} // namespace

void AnimationManager::StartAnimation()
{
    Cancel();
    m_isAnimiaionStart_ = true;
}

Sequence AnimationManager::EndAnimation()
{
    Log::Debug("动画结算开始");
    m_Sequence_ = Sequence::Create(*this);
    m_holdsGate = true;
    GameManager::Instance().BeginPresentation();
    for (const auto& [kind, waitBefore, waitAfter] : PlayOrder)
    {
        // Kinds without an action take no time. With only Ani_VitReduce and Ani_MoveChess, the
        // timeline waits AniWait, reduces, waits BarWait, moves, and waits JumpDuration + AniWait.
        if (m_iAniTyps & kind)
            m_Sequence_.AppendInterval(waitBefore)
                .AppendCallback([this, kind = kind] { PlayStep(kind); })
                .AppendInterval(waitAfter);
    }
    m_iAniTyps = AnimationType::Ani_None;
    return m_Sequence_.OnComplete([this] { OnComplete(); });
}

void AnimationManager::Cancel()
{
    std::exchange(m_Sequence_, {}).Kill();
    m_iAniTyps = AnimationType::Ani_None;
    m_isAnimiaionStart_ = false;
    m_Animations.clear();
    m_afterCompletion.clear();
    // Only a count that this timeline took is given back, so a second Cancel, or one after
    // OnComplete, leaves the others' counts alone.
    if (std::exchange(m_holdsGate, false))
    {
        int& presentations = GameManager::Instance().m_isAnimation;
        presentations = std::max(presentations - 1, 0);
    }
}

void AnimationManager::AppendSwitchTargetAni(Callback<> action)
{
    // With GameViewMove off the action is dropped, not run at once.
    if (Const::Get().GameViewMove)
        Append(AnimationType::Ani_SwitchTarget, std::move(action));
}

void AnimationManager::AppendSwitchTargetBackAni(Callback<> action)
{
    if (Const::Get().GameViewMove)
        Append(AnimationType::Ani_SwitchTargetBack, std::move(action));
}

void AnimationManager::AppendCompleteCallback(Callback<> action)
{
    if (m_isAnimiaionStart_)
        m_afterCompletion.push_back(std::move(action));
    else
        action();
}

void AnimationManager::Append(int kind, Callback<> action)
{
    if (!m_isAnimiaionStart_)
    {
        action();
        return;
    }
    m_Animations[kind].push_back(std::move(action));
    m_iAniTyps |= kind;
}

void AnimationManager::PlayStep(int kind)
{
    // The list is read only now, so an action may still join a step of a timeline that is playing.
    const Sequence playing = m_Sequence_;
    // An action may call Cancel, which clears the lists and the field, so the loop runs over a
    // copy and asks its own handle whether to go on.
    for (const Callback<>& action : std::vector(m_Animations[kind]))
        if (playing.IsActive())
            Console::Guard("A step of a result", action);
}

void AnimationManager::OnComplete()
{
    // Taken first: the announcement may start the next result's timeline.
    const auto chained = std::exchange(m_afterCompletion, {});
    // All is reset before anyone is told, so a StartAnimation from there starts afresh, and its
    // Cancel does not give the count back twice.
    m_isAnimiaionStart_ = false;
    m_holdsGate = false;
    m_Sequence_ = {};
    GameManager::Instance().EndPresentation();
    for (const Callback<>& action : chained)
        Console::Guard("A step after a result", action);
}

} // namespace hexleap
