#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace hexleap
{

// Flashes the text on its node in red and white, to the warning sound.
class TextAnimationManager : public Component
{
public:
    void PlayFlash();
    void StopFlash();

private:
    void OnStart() override { text = GetComponent<Text>(); }

    Ref<Text> text;
    Sequence sequence;
    Color orginColor = Color::White();
    bool isFlash = false;
};

} // namespace hexleap
