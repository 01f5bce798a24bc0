/*
 * Recomputes a node's yaw in the late update from the main camera's direction, leaving the node
 * alone without a camera or parent.
 */
#include "board/LookAtViewer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

#include <cmath>

namespace hexleap
{

void LookAtViewer::Describe(Fields& field)
{
    field("share", m_share);
}

void LookAtViewer::OnLateUpdate()
{
    const Ref<Camera> camera = Camera::Main();
    const Ref<Node> parent = GetNode().Parent();
    if (!camera || !parent)
        return;
    // Points against the camera's view, in the parent's axes. If that is straight along x, atan2
    // gives 90 degrees and a share of 0.5 turns the node by 45.
    const Vec3 toViewer = glm::inverse(parent->Rotation()) * -camera->GetNode().Forward();
    GetNode().SetLocalRotation(FromEuler({0, m_share * glm::degrees(std::atan2(toViewer.x, toViewer.z)), 0}));
}

} // namespace hexleap
