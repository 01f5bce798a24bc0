/*
 * Turns the bytes of a WAV file into samples for the mixer. Decode checks the chunk sizes, lets
 * SDL parse the file, then refuses any format but the mixer's own, so nothing is resampled. Each
 * of these failures throws an error that names the file.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Format.h"

#include <SDL.h>

#include <stdexcept>

namespace engine
{

namespace
{

// SDL sets aside as much memory as a chunk claims, up to 4 GiB, before it finds that the file is shorter.
bool HoldsItsChunks(std::string_view file)
{
    constexpr size_t FileHeader = 12;
    constexpr size_t ChunkHeader = 8; // a name, then the size
    if (!file.starts_with("RIFF"))
        return false;
    for (size_t at = FileHeader; at + ChunkHeader <= file.size();)
    {
        Uint32 size = 0;
        // Copies the last four bytes of the header, since the size may lie at an unaligned
        // address.
        file.copy(reinterpret_cast<char*>(&size), sizeof size, at + ChunkHeader - sizeof size);
        size = SDL_SwapLE32(size);
        at += ChunkHeader;
        // Compared with what is left, because adding a huge size could overflow.
        if (size > file.size() - at)
            return false;
        // Chunks are padded to an even length: one of 5 bytes takes 6.
        at += size + size % 2;
    }
    return true;
}

} // namespace

AssetPtr<AudioClip> AudioClip::Decode(std::string bytes, std::string_view fileName)
{
    if (!HoldsItsChunks(bytes))
        throw std::runtime_error(Format("{0}: not a whole WAV file", fileName));

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the stream, even on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size))
        throw std::runtime_error(Format("{0}: {1}", fileName, SDL_GetError()));
    // Frees SDL's buffer on the throw below too.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != SampleRate || size == 0)
        throw std::runtime_error(Format("{0}: a clip must hold 16-bit mono sound at {1} Hz", fileName, SampleRate));

    auto clip = std::make_shared<AudioClip>();
    const auto* samples = reinterpret_cast<const int16_t*>(data);
    clip->samples.assign(samples, samples + size / sizeof(int16_t));
    return clip;
}

} // namespace engine
