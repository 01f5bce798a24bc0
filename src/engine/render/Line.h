#pragma once

#include "engine/render/Roster.h"

#include <span>
#include <vector>

namespace engine
{

// A soft-edged ribbon through points in world space, turned to the camera.
class Line final : public Roster<Line>
{
public:
    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::span<const Vec3> points);

    float Width() const { return m_width; }
    // From 0 at the first point to 1 at the last.
    Color ColorAt(float fraction) const { return Mix(m_color, m_endColor.value_or(m_color), fraction); }

private:
    void Describe(Fields& field) override;

    std::vector<Vec3> m_points;
    float m_width = 0.1f;
    Color m_color;
    std::optional<Color> m_endColor;
};

} // namespace engine
