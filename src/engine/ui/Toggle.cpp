#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine
{

void Toggle::SetOn(bool on)
{
    if (std::exchange(m_on, on) == on)
        return;
    ShowState();
    ClaimGroup();
    // A handler of the other toggle may have changed this one again, and has then told of that.
    if (m_on == on)
        onValueChanged.Emit(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    m_group = group;
    ClaimGroup();
}

void Toggle::Describe(Fields& field)
{
    Control::Describe(field);
    field("on", m_on);
    field("mark", m_mark);
    field("offMark", m_offMark);
    field("group", m_group);
}

void Toggle::OnWake()
{
    ShowState();
    // One that was written as on, and wakes late, yields to a choice that was made in the meantime.
    if (const Ref<Toggle> chosen = m_group ? m_group->Current() : nullptr; chosen && chosen.Get() != this)
        SetOn(false);
    ClaimGroup();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/)
{
    const bool mustStayOn = m_on && m_group && !m_group->AllowsNone();
    if (IsOperable() && !mustStayOn)
        SetOn(!m_on);
}

void Toggle::ShowState() const
{
    if (m_mark)
        m_mark->SetActive(m_on);
    if (m_offMark)
        m_offMark->SetActive(!m_on);
}

void Toggle::ClaimGroup()
{
    if (!m_on || !m_group)
        return;
    const Ref<Toggle> previous = m_group->Current();
    m_group->m_lastOn = this;
    if (previous && previous.Get() != this)
        previous->SetOn(false);
}

} // namespace engine
