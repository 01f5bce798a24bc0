/*
 * Lists the fields data can set; a named model and shapes written in place both fill m_source.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Fields.h"

namespace engine
{

void MeshRenderer::Describe(Fields& field)
{
    field("model", m_source.model);
    field("shapes", m_source);
    field("tint", m_tint);
    field("order", m_order);
    field("static", m_static);
}

} // namespace engine
