/*
 * Keeps local placement as source values and derives the world matrix and size from them on
 * demand. The local setters go through Place, which marks the node and its descendants stale;
 * WorldMatrix() and Size() then recompute through RefreshPlacement, from the parent down.
 * World-space setters convert into the parent's space first, so they need a parent.
 */
#include "engine/scene/Node.h"

namespace engine
{
namespace
{

Vec3 WorldScale(const Node& node)
{
    const Mat4& matrix = node.WorldMatrix();
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

// Nothing can be undone through a scale of zero; zero is as good an answer as any, and not a NaN.
Vec3 DividedOrZero(Vec3 a, Vec3 b)
{
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

} // namespace

template <class T>
void Node::Place(T& member, const T& value)
{
    if (member == value)
        return;
    member = value;
    InvalidatePlacement();
    RequestRedraw();
}

void Node::InvalidatePlacement()
{
    // A stale node has only stale descendants, because refreshing one refreshes its ancestors.
    if (m_placementStale)
        return;
    m_placementStale = true;
    for (const auto& child : m_children)
        child->InvalidatePlacement();
}

void Node::RefreshPlacement() const
{
    if (!m_placementStale)
        return;
    if (m_parent)
    {
        Mat4 local = glm::mat4_cast(m_rotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= m_scale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        // WorldMatrix() refreshes the parent first, so the next line can read its m_size directly.
        m_worldMatrix = m_parent->WorldMatrix() * local;
        m_size = m_parent->m_size * (m_anchors.max - m_anchors.min) + m_sizeDelta;
    }
    m_placementStale = false;
}

Vec2 Node::AnchorPoint() const
{
    if (!m_parent)
        return Vec2(0);
    // Measured from the parent's pivot: with a parent 200 wide, its pivot at 0.5 and both anchors
    // at 1, x is (1 - 0.5) * 200 = 100.
    return (glm::mix(m_anchors.min, m_anchors.max, m_anchors.pivot) - m_parent->m_anchors.pivot) * m_parent->Size();
}

void Node::SetLocalPosition(Vec3 position)
{
    // The offset is kept relative to the anchor point, so the anchors and the parent have to be
    // set before this.
    Place(m_offset, position - Vec3(AnchorPoint(), 0));
}

void Node::SetLocalRotation(Quat rotation)
{
    Place(m_rotation, rotation);
}

void Node::SetLocalScale(Vec3 scale)
{
    Place(m_scale, scale);
}

void Node::SetPosition(Vec3 position)
{
    SetLocalPosition(m_parent->ToLocal(position));
}

Quat Node::Rotation() const
{
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Node::SetRotation(Quat rotation)
{
    SetLocalRotation(glm::inverse(m_parent->Rotation()) * rotation);
}

void Node::SetParentKeepingWorld(Ref<Node> parent)
{
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = m_scale * WorldScale(*m_parent);
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
    // A node of scale 3 under world scale 2 keeps 6, so under a new parent of scale 4 it gets 1.5.
    SetLocalScale(DividedOrZero(scale, WorldScale(*m_parent)));
}

const Mat4& Node::WorldMatrix() const
{
    RefreshPlacement();
    return m_worldMatrix;
}

Vec3 Node::ToLocal(Vec3 world) const
{
    if (!m_parent)
        return world;
    // Once the parent has brought the point into its own space, undoes position, rotation and
    // scale, the reverse of how RefreshPlacement applies them.
    return DividedOrZero(glm::inverse(m_rotation) * (m_parent->ToLocal(world) - LocalPosition()), m_scale);
}

void Node::SetAnchors(const Anchors& anchors)
{
    Place(m_anchors, anchors);
}

void Node::SetAnchoredPosition(Vec2 position)
{
    Place(m_offset, Vec3(position, m_offset.z));
}

void Node::SetSizeDelta(Vec2 delta)
{
    Place(m_sizeDelta, delta);
}

Vec2 Node::Size() const
{
    RefreshPlacement();
    return m_size;
}

void Node::SetSize(Vec2 size)
{
    // Solves the size formula of RefreshPlacement for the delta: 170 wide in a parent of 200,
    // stretched from 0 to 1, stores -30.
    SetSizeDelta(size - m_parent->Size() * (m_anchors.max - m_anchors.min));
}

std::array<Vec3, 4> Node::WorldCorners() const
{
    const auto [min, max] = LocalRect();
    return {ToWorld({min.x, min.y, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max.x, max.y, 0}),
            ToWorld({max.x, min.y, 0})};
}

} // namespace engine
