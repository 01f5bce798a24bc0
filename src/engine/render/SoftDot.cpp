/*
 * Supplies a stand-by sprite, a round dot computed pixel by pixel, wherever a sprite is missing.
 */
#include "engine/render/SoftDot.h"

#include "engine/core/Service.h"
#include "engine/render/Rgba8.h"

#include <array>

namespace engine
{
namespace
{

struct SoftDot : Sprite
{
    static constexpr int Side = 32;

    SoftDot()
    {
        auto dot = std::make_shared<Texture>(Side, Side);
        std::array<uint8_t, Side> row{};
        for (int y = 0; y < Side; ++y)
        {
            for (int x = 0; x < Side; ++x)
            {
                // Pixels 0 to 31 map to -1 to 1, so the distance is measured from the centre.
                // Alpha is full up to 0.2, half at 0.6 and 0 from 1 outward.
                const float distance = glm::length(Vec2(x, y) * (2.0f / (Side - 1)) - 1.0f);
                row[x] = Rgba8::From(Color::White().WithAlpha(1 - glm::smoothstep(0.2f, 1.0f, distance))).a;
            }
            dot->Write(0, y, Side, 1, row.data(), Side);
        }
        texture = std::move(dot);
        uv = {Vec2(0), Vec2(1)};
    }
};

} // namespace

const Sprite& OrSoftDot(const AssetPtr<Sprite>& sprite)
{
    return sprite ? *sprite : Service<SoftDot>();
}

} // namespace engine
