/*
 * Draws a node's sprite as a flat quad that turns with the camera, and hands its four fields to
 * whatever visits them.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/QuadBatch.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/Fields.h"

namespace engine
{

void SpriteRenderer::Describe(Fields& field)
{
    field("sprite", m_sprite);
    field("size", m_size);
    field("tint", m_tint);
    field("additive", m_additive);
}

void SpriteRenderer::Paint(QuadBatch& batch, Quat cameraRotation) const
{
    Mat4 transform = GetNode().WorldMatrix();
    // The first two columns keep just their lengths, the node's scales, and take the camera's
    // sideways and upward directions. The last column, the position, stays.
    transform[0] = Vec4(cameraRotation * Vec3(glm::length(transform[0]), 0, 0), 0);
    transform[1] = Vec4(cameraRotation * Vec3(0, glm::length(transform[1]), 0), 0);
    const Sprite& sprite = OrSoftDot(m_sprite);
    batch.SetTransform(transform);
    batch.SetLook(m_additive ? QuadBatch::Look::Additive : QuadBatch::Look::Normal);
    batch.Add(sprite.texture.get(), {m_size / -2.0f, m_size / 2.0f}, sprite.uv, m_tint);
}

} // namespace engine
