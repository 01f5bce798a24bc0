#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine
{

// The service that holds the audio device. Until it is opened, sources play in silence.
class Mixer
{
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // False, with a warning, when there is no device.
    bool Open();

    // Blocks while the device mixes that much more sound, and gives its loudest sample, from 0 to 1.
    // SDL_AUDIODRIVER=dummy mixes without hardware.
    float MeasurePeak(float seconds) const;

private:
    friend class AudioSource;
    struct Voice;

    // The channel, which is the caller's until it is released. None without a device.
    std::optional<int> Play(AssetPtr<AudioClip> clip, bool loop, float volume);
    void Release(int channel);
    static void SetVolume(int channel, float volume);
    static bool IsPlaying(int channel);

    bool m_open = false;
    // By channel; empty where it is free.
    std::vector<std::unique_ptr<Voice>> m_voices;
};

} // namespace engine
