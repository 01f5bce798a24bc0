/*
 * Turns a camera's settings and its node's pose into a clip matrix, and converts between screen
 * points and the world. HalfExtent is the shared basis of the matrix and of ScreenPointToRay, so
 * what is drawn and what is pointed at agree.
 */
#include "engine/render/Camera.h"

#include "engine/render/Input.h"
#include "engine/scene/Fields.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr float SmallestExtent = 1e-3f;

} // namespace

Ref<Camera> Camera::Main()
{
    return Running().empty() ? nullptr : Running().back();
}

void Camera::Describe(Fields& field)
{
    field("orthographic", m_orthographic);
    field("size", m_size);
    field("fieldOfView", m_fieldOfView);
    field("minAspect", m_minAspect);
    field("near", m_near);
    field("far", m_far);
    field("background", m_background);
    field("sky", m_sky);
}

// Half of what is seen; in perspective, at a distance of 1.
Vec2 Camera::HalfExtent() const
{
    const Vec2 screen = Service<Input>().ScreenSize();
    const float aspect = screen.x / screen.y;
    const float height = std::max(SmallestExtent, m_orthographic ? m_size : std::tan(glm::radians(m_fieldOfView) / 2));
    // A screen narrower than m_minAspect sees more height instead of less width. With m_minAspect
    // 1.5 and an aspect of 0.75 the factor is 2, and the half width is 1.5 times height.
    return Vec2(aspect, 1) * height * std::max(1.0f, m_minAspect / aspect);
}

Mat4 Camera::WorldToClip() const
{
    // A frustum is given by its size at the near plane, hence the scaling from distance 1 to
    // m_near.
    const Vec2 half = HalfExtent() * (m_orthographic ? 1 : m_near);
    const Mat4 projection = m_orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far)
                                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far);
    // The inverse of the node's pose: the conjugate undoes a unit rotation. The node's scale is
    // left out.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    const Vec2 offset = (point / Service<Input>().ScreenSize() * 2.0f - 1.0f) * HalfExtent();
    const Quat rotation = GetNode().Rotation();
    if (m_orthographic)
        return {GetNode().Position() + rotation * Vec3(offset, m_near), rotation * Vec3(0, 0, 1)};
    // Not yet normalised, its depth is 1, so toward * m_near ends exactly on the near plane.
    const Vec3 toward = rotation * Vec3(offset, 1);
    return {GetNode().Position() + toward * m_near, glm::normalize(toward)};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const
{
    const Vec4 clip = WorldToClip() * Vec4(point, 1);
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Service<Input>().ScreenSize();
}

} // namespace engine
