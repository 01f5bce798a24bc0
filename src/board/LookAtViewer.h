#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace hexleap
{

// Turns its node part of the way towards the camera. A player's own pieces face away, and would show only their backs.
class LookAtViewer final : public Component
{
private:
    void Describe(Fields& field) override;
    void OnLateUpdate() override;

    float m_share = 0.5f; // of the angle between the parent's heading and the viewer
};

} // namespace hexleap
