#include "engine/ui/ToggleGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

namespace engine
{

Ref<Toggle> ToggleGroup::Current() const
{
    const bool holds = m_lastOn && m_lastOn->IsOn() && m_lastOn->Group().Get() == this;
    // One that is about to be destroyed has left already: its list is being rebuilt.
    return holds && !m_lastOn->GetNode().IsDoomed() ? m_lastOn : nullptr;
}

void ToggleGroup::Describe(Fields& field)
{
    field("allowNone", m_allowNone);
}

} // namespace engine
