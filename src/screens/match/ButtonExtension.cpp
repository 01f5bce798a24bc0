#include "screens/match/ButtonExtension.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace hexleap
{

void ButtonExtension::SetCallBack(Callback<> cb, Callback<> cb2)
{
    m_LongPressCallBack = std::move(cb);
    m_PressUpCallBack = std::move(cb2);
}

void ButtonExtension::Describe(Fields& field)
{
    field("duration", pressDurationTime);
}

void ButtonExtension::OnUpdate()
{
    if (!isDown)
        return;
    downTime += Time::Delta();
    isPress = downTime > pressDurationTime;
    if (isPress && m_LongPressCallBack)
        m_LongPressCallBack();
}

void ButtonExtension::OnPointerDown(const PointerEvent& /*event*/)
{
    isDown = true;
    downTime = 0;
}

void ButtonExtension::EndPress()
{
    isDown = false;
    if (std::exchange(isPress, false) && m_PressUpCallBack)
        m_PressUpCallBack();
}

} // namespace hexleap
