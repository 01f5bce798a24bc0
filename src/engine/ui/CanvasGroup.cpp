/*
 * Binds a canvas group's opacity and its two pointer switches to field names.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine
{

void CanvasGroup::Describe(Fields& field)
{
    field("alpha", m_alpha);
    field("interactable", m_interactable);
    field("blocks", m_blocks);
}

} // namespace engine
