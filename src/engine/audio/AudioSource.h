#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine
{

// Plays one clip at a time, until it ends or the source is switched off. Without an audio device a clip still "plays"
// for its length, in game time.
class AudioSource : public Component
{
public:
    const AssetPtr<AudioClip>& Clip() const { return m_clip; }
    // Stops what was playing.
    void SetClip(AssetPtr<AudioClip> clip);

    // From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Holds from the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    float Volume() const { return m_volume; }
    // From 0 to 1.
    void SetVolume(float volume);
    bool IsMuted() const { return m_mute; }
    void SetMute(bool mute);

private:
    void Describe(Fields& field) override;
    void OnDisable() override { Stop(); }

    float HeardVolume() const { return m_mute ? 0 : m_volume; }
    void ApplyVolume() const;

    AssetPtr<AudioClip> m_clip;
    bool m_loop = false;
    bool m_mute = false;
    float m_volume = 1;

    std::optional<int> m_channel;
    double m_endTime = 0;
};

} // namespace engine
