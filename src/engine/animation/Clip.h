#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Keyframes and events for a subtree, written as JSON (see docs/animation.md).
struct Clip : Asset
{
    enum class Property : uint8_t
    {
        Position,
        Offset,
        Rotation,
        Scale,
        Active,
        Color,
        Alpha
    };

    struct Key
    {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear; // on the way to this key
    };

    struct Track
    {
        std::string path;
        std::string place; // where it was written
        Property property = Property::Position;
        std::vector<Key> keys; // at least one, by time

        Vec4 ValueAt(float time) const;
    };

    struct Event
    {
        float time = 0;
        std::string name;
    };

    static constexpr std::string_view Extension = ".json";
    static AssetPtr<Clip> Decode(const std::string& bytes, std::string_view fileName);
    // Throws DataError.
    static AssetPtr<Clip> FromData(const Data& data);

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events; // by time
};

} // namespace engine
