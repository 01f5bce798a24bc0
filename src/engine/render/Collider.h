#pragma once

#include "engine/render/Ray.h"
#include "engine/render/Roster.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace engine
{

// An unseen solid that rays can hit, on its node's layer. A ray that starts inside does not hit it.
class Collider final : public Roster<Collider>
{
public:
    enum class Shape
    {
        Box,
        Sphere,
        Prism
    };

    // In world space.
    Vec3 Center() const { return GetNode().ToWorld(m_center); }
    // How far along the ray it is entered.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    void Describe(Fields& field) override;

    Shape m_shape = Shape::Box;
    Vec3 m_center{0};
    Vec3 m_size{1};
    float m_radius = 0.5f;
    float m_height = 1;
    int m_sides = 6;
};

struct RayHit
{
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

// The nearest running collider on one of the layers.
std::optional<RayHit> Raycast(const Ray& ray, float reach = Unlimited, uint32_t layerMask = Layer::Everything);

} // namespace engine
