/*
 * Fades a node in and out over successive frames, or waits for its clip's end event, and reports
 * either end through `callback`, while StopAll ends a blink without reporting it.
 */
#include "screens/notices/AnimationObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace hexleap
{

void AnimationObject::OnWake()
{
    if (const auto animator = GetComponent<Animator>())
    {
        animator->onEvent.Set(*this, [this](const std::string& event) {
            if (event == "onAnimationEnd")
                onAnimationEnd();
        });
    }
}

void AnimationObject::DoFlash(float duration, int times)
{
    // Alpha covers 0 to 1 in `duration` seconds, so DoFlash(1, 3) takes 2 seconds a blink and
    // calls back after about 6.
    Restart(times, 1 / duration);
}

void AnimationObject::StopAll()
{
    Restart(0, 0);
}

void AnimationObject::Restart(int times, float alphaPerSecond)
{
    canvasGroup = GetComponent<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    loopsTimes = times;
    fadeout = false;
    speed = alphaPerSecond;
}

void AnimationObject::onAnimationEnd()
{
    // Hidden before the callback, since that gives the node back for reuse.
    GetNode().SetActive(false);
    if (callback)
        callback();
}

void AnimationObject::OnUpdate()
{
    // Also guards canvasGroup, which stays empty until the first Restart.
    if (loopsTimes <= 0)
        return;
    canvasGroup->SetAlpha(canvasGroup->Alpha() + Time::Delta() * (fadeout ? -speed : speed));
    if (!fadeout)
        fadeout = canvasGroup->Alpha() >= 1;
    else if (canvasGroup->Alpha() <= 0)
    {
        fadeout = false;
        if (--loopsTimes == 0 && callback)
            callback();
    }
}

} // namespace hexleap
