/*
 * Keeps one number, m_offset, for how far the content has been scrolled, and derives the content's
 * place and the indicator's from it in Arrange. Drag, wheel and SetPosition write the offset and
 * arrange at once; OnUpdate measures the speed during a drag and afterwards lets the content glide
 * or spring back. Only a drag or a glide may carry the offset outside 0 to Range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UI.h"

#include <cmath>

namespace engine
{

namespace
{

constexpr float WheelStep = 120;
// Rates by which things die down, in a second: the glide, the way back from beyond an end, the measured drag speed.
constexpr float Friction = 3.5f;
constexpr float SpringBack = 14;
constexpr float SpeedSmoothing = 20;
constexpr float LeastSpeed = 15;
// The share of a drag beyond an end that the content follows.
constexpr float Stretch = 0.35f;
constexpr float IndicatorThickness = 6;
constexpr float IndicatorInset = 3;
// Keeps its ends out of a frame's round corners.
constexpr float IndicatorEndGap = 14;
constexpr float LeastIndicatorLength = 40;

float Remaining(float rate)
{
    // The share left after this frame. Shares multiply, so the decay does not depend on the frame
    // rate: a rate of 3.5 leaves about 0.70 after 0.1 seconds.
    return std::exp(-rate * Time::Delta());
}

} // namespace

void ScrollView::Describe(Fields& field)
{
    field("content", m_content);
    field("axis", m_axis, {"horizontal", "vertical"});
    field("indicator", m_indicatorColor);
    field.CloneOnly(m_indicator);
}

void ScrollView::OnWake()
{
    if (!m_content)
        m_content = Find("Viewport/Content");
    if (!m_content)
        return;
    const Ref<Node> viewport = m_content->Parent();
    if (!viewport->GetComponent<RectClip>())
        viewport->AddComponent<RectClip>();
    if (!m_indicator)
        m_indicator = Node::Create("Indicator", viewport)->AddComponent<Image>();
    m_indicator->SetColor(m_indicatorColor);
}

void ScrollView::OnDisable()
{
    m_dragging = false;
    m_speed = 0;
}

float ScrollView::Range() const
{
    // Content of 500 in a viewport of 300 can move by 200; content that fits gives 0.
    return m_content ? glm::max((m_content->Size() - m_content->Parent()->Size())[AxisIndex()], 0.0f) : 0;
}

float ScrollView::Position() const
{
    const float share = Range() > 0 ? glm::clamp(m_offset / Range(), 0.0f, 1.0f) : 0;
    return m_axis == Axis::Vertical ? 1 - share : share;
}

void ScrollView::SetPosition(float position)
{
    // Range depends on the sizes of content and viewport, so pending layout has to be done first.
    UI::LayOut();
    JumpTo((m_axis == Axis::Vertical ? 1 - position : position) * Range());
}

void ScrollView::JumpTo(float offset)
{
    m_speed = 0;
    m_offset = glm::clamp(offset, 0.0f, Range());
    Arrange();
}

float ScrollView::PointerOffset(Vec2 screenPoint) const
{
    return Canvas::ScreenToLocal(GetNode(), screenPoint)[AxisIndex()] * Direction();
}

bool ScrollView::OnDragBegin(const PointerEvent& event)
{
    // A drag across the axis is left to whatever else may want it, and so is one with nothing to scroll.
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    if (Range() <= 0 || moved[AxisIndex()] < moved[1 - AxisIndex()])
        return false;
    m_dragging = true;
    m_speed = 0;
    m_lastOffset = m_offset;
    // Taken from where the press began, not from where the drag was recognised, so the grabbed
    // point stays under the pointer.
    m_grabOffset = m_offset - PointerOffset(event.pressPosition);
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const float wanted = m_grabOffset + PointerOffset(event.position);
    // Within the range both values are equal. Beyond it only a part follows: with a range of 200,
    // a wanted 300 gives 200 + 0.35 * 100 = 235.
    m_offset = glm::mix(glm::clamp(wanted, 0.0f, Range()), wanted, Stretch);
    Arrange();
}

bool ScrollView::OnWheel(float notches)
{
    if (Range() <= 0)
        return false;
    JumpTo(m_offset - notches * WheelStep);
    return true;
}

void ScrollView::OnUpdate()
{
    if (m_dragging)
    {
        // Blends the frame's speed with the earlier one, so a single uneven frame hardly alters
        // the glide. A frame without duration would divide by zero.
        if (Time::Delta() > 0)
            m_speed = glm::mix((m_offset - m_lastOffset) / Time::Delta(), m_speed, Remaining(SpeedSmoothing));
        m_lastOffset = m_offset;
        return;
    }

    const float within = glm::clamp(m_offset, 0.0f, Range());
    // A view at rest stops here and does not place anything again.
    if (m_speed == 0 && m_offset == within)
        return;
    const float beyond = (m_offset - within) * Remaining(SpringBack);
    // Beyond an end the speed dies at 28 rather than 3.5, so that the spring soon wins over the
    // glide.
    m_speed *= Remaining(beyond != 0 ? 2 * SpringBack : Friction);
    if (std::abs(m_speed) < LeastSpeed)
        m_speed = 0;
    // The last half unit is dropped, since the decay alone would never quite reach the end.
    m_offset = within + (std::abs(beyond) > 0.5f ? beyond : 0) + m_speed * Time::Delta();
    Arrange();
}

void ScrollView::Arrange()
{
    if (!m_content)
        return;
    const Rect view = m_content->Parent()->LocalRect();
    Vec2 corner = CornerOf(*m_content);
    // The content's top edge lies m_offset above the viewport's: with the viewport's top at 150,
    // an offset of 40 and a height of 500, the lower corner goes to -310.
    if (m_axis == Axis::Vertical)
        corner.y = view.max.y + m_offset - m_content->Size().y;
    else
        corner.x = view.min.x - m_offset;
    PlaceCorner(*m_content, corner);
    if (m_indicator)
        PlaceIndicator();
}

// Along the right edge, or the lower one.
void ScrollView::PlaceIndicator() const
{
    const int axis = AxisIndex();
    const Rect view = m_content->Parent()->LocalRect();
    const float seen = view.Size()[axis];
    const float track = seen - 2 * IndicatorEndGap;
    Vec2 size(IndicatorThickness);
    // The length shows the visible share: 300 seen with a range of 200 gives 272 * 300 / 500,
    // about 163. With next to nothing to scroll it is 0, which hides the indicator.
    size[axis] = Range() > 1 ? glm::max(track * seen / (seen + Range()), LeastIndicatorLength) : 0;

    Vec2 corner(view.max.x - IndicatorThickness - IndicatorInset, view.min.y + IndicatorInset);
    // Position is 1 at the top and y grows upward, so neither axis needs turning round.
    corner[axis] = view.min[axis] + IndicatorEndGap + (track - size[axis]) * Position();
    m_indicator->GetNode().SetSizeDelta(size);
    PlaceCorner(m_indicator->GetNode(), corner);
}

} // namespace engine
