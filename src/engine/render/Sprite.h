#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{

// A picture on a page of the atlas: Resources::Load<Sprite>("Kit/Window").
struct Sprite : Asset
{
    static AssetPtr<Sprite> LoadBuiltin(std::string_view path);

    // The last part of the path.
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
    // `fraction` runs from the lower left corner (0, 0) to the upper right (1, 1).
    Vec2 UvAt(Vec2 fraction) const { return uv.min + fraction * (uv.max - uv.min); }

    std::string path;
    std::shared_ptr<const Texture> texture;
    // At the lower left and the upper right corner, as QuadBatch takes them.
    Rect uv;
    // In canvas units.
    Vec2 size{0};
    // The margins that do not stretch, in canvas units: left, top, right, bottom.
    Vec4 border{0};
};

} // namespace engine
