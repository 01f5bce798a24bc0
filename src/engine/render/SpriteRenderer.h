#pragma once

#include "engine/render/Roster.h"
#include "engine/render/Sprite.h"

namespace engine
{

class QuadBatch;

// A picture in the 3D scene, centred on its node and facing the camera.
class SpriteRenderer final : public Roster<SpriteRenderer>
{
public:
    void SetSprite(AssetPtr<Sprite> sprite) { Change(m_sprite, std::move(sprite)); }
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { Change(m_tint, tint); }

    void Paint(QuadBatch& batch, Quat cameraRotation) const;

private:
    void Describe(Fields& field) override;

    AssetPtr<Sprite> m_sprite;
    Vec2 m_size{1};
    Color m_tint;
    bool m_additive = false;
};

} // namespace engine
