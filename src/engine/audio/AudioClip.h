#pragma once

#include "engine/core/Asset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A sound, decoded from a WAV file to the mixer's format: 16-bit mono.
struct AudioClip : Asset
{
    static constexpr int SampleRate = 22050;
    static constexpr std::string_view Extension = ".wav";
    static AssetPtr<AudioClip> Decode(std::string bytes, std::string_view fileName);

    // In seconds.
    float Length() const { return static_cast<float>(samples.size()) / SampleRate; }

    std::vector<int16_t> samples;
};

} // namespace engine
