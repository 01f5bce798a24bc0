#include "engine/audio/AudioClip.h"

#include "engine/core/Format.h"

#include <SDL.h>

#include <stdexcept>

namespace engine
{

AssetPtr<AudioClip> AudioClip::Decode(std::string bytes, std::string_view fileName)
{
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size))
        throw std::runtime_error(Format("{0}: {1}", fileName, SDL_GetError()));
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != SampleRate || size == 0)
        throw std::runtime_error(Format("{0}: a clip must hold 16-bit mono sound at {1} Hz", fileName, SampleRate));

    auto clip = std::make_shared<AudioClip>();
    const auto* samples = reinterpret_cast<const int16_t*>(data);
    clip->samples.assign(samples, samples + size / sizeof(int16_t));
    return clip;
}

} // namespace engine
