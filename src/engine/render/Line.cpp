/*
 * Gives a line its points, either from code through SetPoints, which replaces them all, or from
 * data through Describe.
 */
#include "engine/render/Line.h"

#include "engine/scene/Fields.h"

namespace engine
{

void Line::SetPoints(std::span<const Vec3> points)
{
    Change(m_points, std::vector<Vec3>(points.begin(), points.end()));
}

void Line::Describe(Fields& field)
{
    field("points", m_points);
    field("width", m_width);
    field("color", m_color);
    field("endColor", m_endColor);
}

} // namespace engine
