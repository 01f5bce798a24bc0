#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// What a camera shows behind everything: a gradient with stars.
struct Sky : Asset
{
    static constexpr std::string_view Extension = ".json";
    static AssetPtr<Sky> Decode(std::string bytes, std::string_view fileName);

    // At least two, evenly spaced from the top of the screen to its bottom.
    std::vector<Color> colors;
    int stars = 0;
    Color starColor;
};

} // namespace engine
