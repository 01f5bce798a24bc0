/*
 * Binds the colour, greyness and pointer blocking that graphics share to field names.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine
{

void Graphic::Describe(Fields& field)
{
    field("color", m_color);
    field("grey", m_grey);
    field("blocks", m_blocks);
}

} // namespace engine
