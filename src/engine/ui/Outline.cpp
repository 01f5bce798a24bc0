/*
 * Stores a rim's colour and width and has the Text on the same node rebuild its quads when one
 * changes; without a Text nothing happens.
 */
#include "engine/ui/Outline.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace engine
{

void Outline::SetColor(Color color)
{
    if (Change(m_color, color))
        RestyleText();
}

void Outline::SetWidth(float width)
{
    if (Change(m_width, width))
        RestyleText();
}

void Outline::Describe(Fields& field)
{
    field("color", m_color);
    field("width", m_width);
}

void Outline::RestyleText() const
{
    if (const auto text = GetComponent<Text>())
        text->InvalidateQuads();
}

} // namespace engine
