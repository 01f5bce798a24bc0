/*
 * Finds where rays enter boxes, spheres and prisms. Collider::Intersect takes the ray into the
 * node's space and narrows a Passage by each face of the shape; what is left of the ray lies
 * inside the solid. Raycast runs this over the running colliders and keeps the nearest hit.
 */
#include "engine/render/Collider.h"

#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{

// The stretch of a ray that lies behind all the faces of a convex solid.
struct Passage
{
    Vec3 origin;
    Vec3 direction;
    float enter = -Unlimited;
    float leave = Unlimited;

    // Facing against the normal, the ray passes in through this face, otherwise out. Starting 2
    // outside with receding at -1, it enters at 2. A ray parallel to the face and outside it can
    // never get in, so the passage is made empty.
    void AddFace(Vec3 normal, float distanceFromCenter)
    {
        const float outside = glm::dot(normal, origin) - distanceFromCenter;
        const float receding = glm::dot(normal, direction);
        if (receding < 0)
            enter = std::max(enter, -outside / receding);
        else if (receding > 0)
            leave = std::min(leave, -outside / receding);
        else if (outside > 0)
            leave = -Unlimited;
    }

    void AddSlab(Vec3 normal, float thickness)
    {
        AddFace(normal, thickness / 2);
        AddFace(-normal, thickness / 2);
    }

    void AddPrismSides(int sides, float radius)
    {
        const float halfStep = std::numbers::pi_v<float> / static_cast<float>(sides);
        for (int side = 0; side < sides; ++side)
        {
            const float angle = static_cast<float>(2 * side + 1) * halfStep;
            // The radius reaches to the corners, so the faces lie nearer: with 6 sides and radius
            // 0.5, at about 0.433.
            AddFace({std::sin(angle), 0, std::cos(angle)}, radius * std::cos(halfStep));
        }
    }

    void AddSphere(float radius)
    {
        const float speedSquared = glm::dot(direction, direction);
        const float nearest = -glm::dot(origin, direction) / speedSquared;
        const Vec3 closest = origin + direction * nearest;
        const float halfChordSquared = (radius * radius - glm::dot(closest, closest)) / speedSquared;
        // Only the entry is needed. On a miss enter stays at minus infinity, which Intersect
        // rejects.
        if (halfChordSquared >= 0)
            enter = nearest - std::sqrt(halfChordSquared);
    }
};

} // namespace

void Collider::Describe(Fields& field)
{
    field("shape", m_shape, {"box", "sphere", "prism"});
    field("center", m_center);
    field("size", m_size);
    field("radius", m_radius);
    field("height", m_height);
    field("sides", m_sides);
}

std::optional<float> Collider::Intersect(const Ray& ray) const
{
    const Mat4& toWorld = GetNode().WorldMatrix();
    // A node flattened to zero scale has no inverse, so it cannot be hit.
    if (glm::determinant(toWorld) == 0)
        return std::nullopt;
    // The direction keeps the node's scale, so that distances stay the world's.
    const Mat4 toLocal = glm::inverse(toWorld);
    Passage passage{Vec3(toLocal * Vec4(ray.origin, 1)) - m_center, toLocal * Vec4(ray.direction, 0)};

    switch (m_shape)
    {
    case Shape::Box:
        passage.AddSlab({1, 0, 0}, m_size.x);
        passage.AddSlab({0, 1, 0}, m_size.y);
        passage.AddSlab({0, 0, 1}, m_size.z);
        break;
    case Shape::Sphere:
        passage.AddSphere(m_radius);
        break;
    case Shape::Prism:
        passage.AddSlab({0, 1, 0}, m_height);
        passage.AddPrismSides(std::max(3, m_sides), m_radius);
        break;
    }
    // A negative entry means that the ray starts inside or that the solid lies behind it. An entry
    // after the exit means that it passes by.
    return passage.enter >= 0 && passage.enter <= passage.leave ? std::optional(passage.enter) : std::nullopt;
}

std::optional<RayHit> Raycast(const Ray& ray, float reach, uint32_t layerMask)
{
    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::Running())
    {
        if (!(Layer::Mask(collider->GetNode().GetLayer()) & layerMask))
            continue;
        if (const auto distance = collider->Intersect(ray); distance && *distance <= reach)
        {
            // Each hit shortens the reach, so later colliders must be at least as near. At equal
            // distance the later one wins.
            reach = *distance;
            nearest = RayHit{collider, ray.At(reach), reach};
        }
    }
    return nearest;
}

} // namespace engine
