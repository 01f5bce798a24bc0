/*
 * Plays clips through SDL_mixer, where an index in m_voices is also the channel number. Until Open
 * succeeds, Play gives no channel. A voice keeps its slot after its sound has ended, until Release
 * empties it for the next Play. The device reads samples straight from the clip, so a voice has to
 * outlast its playback.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <span>

namespace engine
{
namespace
{

// About 23 ms of sound at 22050 Hz.
constexpr int BufferSamples = 512;
constexpr int Forever = -1;

// Listens to the mix, on the device's thread.
struct Meter
{
    static void Hear(void* self, Uint8* bytes, int size)
    {
        auto& meter = *static_cast<Meter*>(self);
        for (const int16_t sample : std::span(reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)))
        {
            // std::abs works on an int here, so -32768 fits as 32768.
            meter.peak = std::max(meter.peak, std::abs(sample));
            // Passes 0 just once and then goes negative, as a promise can be fulfilled only once.
            if (--meter.samplesLeft == 0)
                meter.done.set_value();
        }
    }

    long samplesLeft = 0;
    int peak = 0;
    std::promise<void> done;
};

} // namespace

// The clip keeps the chunk's samples alive while the device reads them.
struct Mixer::Voice
{
    AssetPtr<AudioClip> clip;
    Mix_Chunk chunk{};
};

Mixer::Mixer() = default;

Mixer::~Mixer()
{
    if (!m_open)
        return;
    // Ends playback before the members, and with them the voices, are destroyed.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open()
{
    if (m_open)
        return true;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed: SDL converts the finished mix, if the device wants another.
    m_open = started && Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0;
    if (!m_open)
        Console::Warning(Format("Playing without sound: {0}", SDL_GetError()));
    // The destructor undoes the start only for an open mixer, so a half-finished one is undone
    // here.
    if (started && !m_open)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return m_open;
}

float Mixer::MeasurePeak(float seconds) const
{
    constexpr std::chrono::seconds Patience{10};
    if (!m_open)
        return 0;
    // At least one sample, since a count from 0 would never hit 0 again.
    Meter meter{.samplesLeft = std::max(1L, std::lround(seconds * AudioClip::SampleRate))};
    const auto done = meter.done.get_future();
    Mix_SetPostMix(Meter::Hear, &meter);
    // The limit keeps a stalled device from blocking the caller for good.
    done.wait_for(std::chrono::duration<double>(seconds) + Patience);
    // The meter lives on this stack, so the device must let go of it before the return.
    Mix_SetPostMix(nullptr, nullptr);
    return static_cast<float>(meter.peak) / -INT16_MIN;
}

std::optional<int> Mixer::Play(AssetPtr<AudioClip> clip, bool loop, float volume)
{
    if (!m_open)
        return std::nullopt;
    // The first empty slot is used again; slots are not erased, so channel numbers stay valid.
    const int channel = static_cast<int>(std::find(m_voices.begin(), m_voices.end(), nullptr) - m_voices.begin());
    if (channel == std::ssize(m_voices))
    {
        m_voices.emplace_back();
        Mix_AllocateChannels(channel + 1);
    }

    // On the heap, so the chunk's address holds when the vector grows.
    Voice& voice = *(m_voices[channel] = std::make_unique<Voice>());
    voice.clip = std::move(clip);
    const auto bytes = std::as_bytes(std::span(voice.clip->samples));
    voice.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::byte*>(bytes.data()));
    voice.chunk.alen = static_cast<Uint32>(bytes.size());
    voice.chunk.volume = MIX_MAX_VOLUME;
    // Set on every Play, because a reused channel still has its last volume.
    SetVolume(channel, volume);
    // The count is of repeats, so 0 plays once.
    Mix_PlayChannel(channel, &voice.chunk, loop ? Forever : 0);
    return channel;
}

void Mixer::Release(int channel)
{
    // Halted first, or the device could read samples that are already freed.
    Mix_HaltChannel(channel);
    m_voices[channel].reset();
}

void Mixer::SetVolume(int channel, float volume)
{
    // SDL_mixer counts from 0 to 128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool Mixer::IsPlaying(int channel)
{
    return Mix_Playing(channel) != 0;
}

} // namespace engine
