#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace hexleap
{

// Keeps its node over what the tutorial is talking about, at any window shape and wherever the camera stands: over a
// `control` of another panel ("UIIndex/Panel_Button/Btn_Matching"), or around the middles of some `tiles` ([x, z]).
// The `padding` (left, top, right, bottom) is in canvas units for a control and in world units for tiles.
class GuideSpot : public Component
{
private:
    void Describe(Fields& field) override;
    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }

    void Follow() const;
    // In canvas points; nothing while the subject is not there.
    std::optional<Rect> ControlBounds() const;
    std::optional<Rect> TileBounds() const;
    Rect Padded(const Rect& bounds, float unit) const;

    std::string m_control;
    std::vector<Vec2> m_tiles;
    Vec4 m_padding{0};
};

} // namespace hexleap
