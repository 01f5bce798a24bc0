/*
 * Switches a looping alarm on a text on and off: PlayFlash keeps the text's colour, then starts
 * the sound and an endless tween, and StopFlash undoes them. isFlash lets a repeated call of
 * either pass without effect.
 */
#include "screens/match/TextAnimationManager.h"

#include "framework/Audio.h"
#include "framework/Const.h"

namespace hexleap
{

void TextAnimationManager::PlayFlash()
{
    constexpr Color Red{1, 0, 0};
    constexpr float HalfFlash = 0.1f;

    // Covers a call that comes before OnStart.
    if (!text)
        text = GetComponent<Text>();
    if (isFlash || !text)
        return;
    Audio::Instance().Play(Const::AudioName::Normal::ui_warning, Audio::ChannelType::Loop);
    isFlash = true;
    orginColor = text->GetColor();
    text->SetColor(Red);
    sequence = Sequence::Create(*this)
                   .Append(Tween::Tint(text, Color::White(), HalfFlash))
                   .Append(Tween::Tint(text, Red, HalfFlash))
                   .SetLoops(Tween::Forever);
}

void TextAnimationManager::StopFlash()
{
    if (!std::exchange(isFlash, false))
        return;
    Audio::Instance().StopLoop(Const::AudioName::Normal::ui_warning);
    // The tween has to end first, or it would paint over the restored colour.
    sequence.Kill();
    text->SetColor(orginColor);
}

} // namespace hexleap
