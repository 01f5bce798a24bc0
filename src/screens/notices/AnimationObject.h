#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Callback.h"
#include "framework/Prelude.h"

namespace hexleap
{

// Blinks a notice's text, and tells when the blinking or the text's clip is over.
class AnimationObject : public Component
{
public:
    // Each blink fades in for `duration` seconds and out for as long.
    void DoFlash(float duration, int times);
    void StopAll();
    void onAnimationEnd();

    Callback<> callback;

private:
    void OnWake() override;
    void OnUpdate() override;
    void Restart(int times, float alphaPerSecond);

    int loopsTimes = 0;
    Ref<CanvasGroup> canvasGroup;
    bool fadeout = false;
    float speed = 0;
};

} // namespace hexleap
