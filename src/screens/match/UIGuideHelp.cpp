/*
 * Binds the layout's close button to its field and makes it remove the panel.
 */
#include "screens/match/UIGuideHelp.h"

#include "engine/scene/Fields.h"

namespace hexleap
{

void UIGuideHelp::Describe(Fields& field)
{
    field("close", Btn_Close);
}

void UIGuideHelp::_AddClickEvent()
{
    OnClick(Btn_Close, [this] { RemoveSelf(); });
}

} // namespace hexleap
