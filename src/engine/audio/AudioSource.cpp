/*
 * Plays a clip on a mixer channel or, when the mixer gives none, only keeps the time at which it
 * would end. Play sets both the channel and the end time, and Stop clears both.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <limits>

namespace engine
{

void AudioSource::Describe(Fields& field)
{
    field("clip", m_clip);
    field("loop", m_loop);
    field("mute", m_mute);
    field("volume", m_volume);
}

void AudioSource::SetClip(AssetPtr<AudioClip> clip)
{
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play()
{
    // Gives back the old channel before its number is overwritten.
    Stop();
    if (!m_clip || !IsRunning())
        return;
    // A loop has no end, so only Stop finishes it.
    m_endTime = m_loop ? std::numeric_limits<double>::infinity() : Time::Now() + m_clip->Length();
    m_channel = Service<Mixer>().Play(m_clip, m_loop, HeardVolume());
}

void AudioSource::Stop()
{
    if (m_channel)
        Service<Mixer>().Release(*m_channel);
    m_channel.reset();
    m_endTime = 0;
}

bool AudioSource::IsPlaying() const
{
    return m_channel ? Mixer::IsPlaying(*m_channel) : Time::Now() < m_endTime;
}

void AudioSource::SetVolume(float volume)
{
    // Written so that what is not a number is silent.
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute)
{
    // The volume itself is kept, so unmuting brings it back.
    m_mute = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const
{
    if (m_channel)
        Mixer::SetVolume(*m_channel, HeardVolume());
}

} // namespace engine
