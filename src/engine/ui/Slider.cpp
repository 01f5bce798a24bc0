/*
 * Turns a drag along the track into a value between m_min and m_max, and shows that value by
 * moving the handle and sizing the fill.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine
{

void Slider::SetValue(float value)
{
    // Written so that what is not a number becomes the least value.
    value = value > m_min ? glm::min(value, m_max) : m_min;
    // An unchanged value ends here, so listeners hear only of real changes.
    if (std::exchange(m_value, value) == value)
        return;
    ShowValue();
    onValueChanged.Emit(value);
}

void Slider::Describe(Fields& field)
{
    Control::Describe(field);
    field("value", m_value);
    field("min", m_min);
    field("max", m_max);
    field("fill", m_fill);
    field("handle", m_handle);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const Node& track = m_handle ? *m_handle->Parent() : GetNode();
    const Rect rect = track.LocalRect();
    // A track without width would divide by zero. From 0 to 10 on a track 200 wide, a pointer 50
    // in gives 2.5; beyond the ends SetValue clamps.
    if (IsOperable() && rect.Size().x > 0)
        SetValue(glm::mix(m_min, m_max, (Canvas::ScreenToLocal(track, event.position).x - rect.min.x) / rect.Size().x));
}

void Slider::ShowValue() const
{
    // An empty range shows as 0 instead of dividing by zero.
    const float share = m_max > m_min ? glm::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f) : 0;
    if (m_handle)
    {
        Anchors anchors = m_handle->GetAnchors();
        anchors.min.x = anchors.max.x = share;
        anchors.pivot.x = 0.5f;
        m_handle->SetAnchors(anchors);
    }
    if (!m_fill)
        return;
    // A filled image shows the share itself, so its anchors are left alone.
    if (const auto image = m_fill->GetComponent<Image>(); image && image->IsFilled())
        return image->SetFillAmount(share);
    Anchors anchors = m_fill->GetAnchors();
    anchors.min.x = 0;
    anchors.max.x = share;
    m_fill->SetAnchors(anchors);
}

} // namespace engine
