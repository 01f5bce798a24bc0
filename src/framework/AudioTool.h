/*
 * Forwards calls to the one Audio instance, so that callers need not name it or the channel type.
 * The channel that Audio::Play returns is dropped; whoever needs it must call Audio directly.
 */
#pragma once

#include "framework/Audio.h"

namespace hexleap
{

// Short ways to reach Audio, one for each channel.
struct AudioTool
{
    static void Play(const std::string& name) { Audio::Instance().Play(name); }
    static void PlayUI(const std::string& name) { Audio::Instance().Play(name, Audio::ChannelType::UI); }
    static void PlayBackgroud(const std::string& name) { Audio::Instance().Play(name, Audio::ChannelType::Backgroud); }
    static void PlayLoop(const std::string& name) { Audio::Instance().Play(name, Audio::ChannelType::Loop); }
    // "step1" becomes "Guide/step1", which Audio loads as "Audio/Guide/step1". An empty name plays
    // nothing and leaves the current guide sound alone.
    static void PlayGuide(const std::string& name)
    {
        if (!name.empty())
            Audio::Instance().Play("Guide/" + name, Audio::ChannelType::Guide);
    }

    static void StopLoop(const std::string& name) { Audio::Instance().StopLoop(name); }
    static void StopLoopFadeOut(const std::string& name, float time) { Audio::Instance().StopLoopFadeOut(name, time); }
    static void SetAudioVolume(float volume) { Audio::Instance().SetAudioChannelVolume(volume); }
    static void SetBgVolume(float volume) { Audio::Instance().SetBgChannelVolume(volume); }
};

} // namespace hexleap
