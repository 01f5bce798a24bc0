#pragma once

#include "engine/render/Roster.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine
{

class QuadBatch;

// Small pictures that fly from a node, in its space, and fade. It starts afresh whenever it is enabled.
class Particles final : public Roster<Particles>
{
public:
    size_t Count() const { return m_particles.size(); }
    void Paint(QuadBatch& batch, Quat cameraRotation) const;

private:
    struct Particle
    {
        Vec3 position{0};
        Vec3 velocity{0};
        float angle = 0;
        float age = 0;
        float life = 1;
    };

    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnUpdate() override;
    void Emit(int count);

    AssetPtr<Sprite> m_sprite;
    int m_burst = 0;
    float m_rate = 0;
    float m_duration = 0;
    // Least and most.
    Vec2 m_life{1};
    Vec2 m_speed{1};
    Vec3 m_direction{0, 1, 0};
    float m_spread = 30;
    float m_radius = 0;
    float m_gravity = 0;
    float m_spin = 0;
    // At birth and at the end.
    Vec2 m_size{0.2f};
    Color m_color;
    std::optional<Color> m_endColor;
    bool m_additive = false;

    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owed = 0;
};

} // namespace engine
