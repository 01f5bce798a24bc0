#pragma once

#include "screens/UIPanel.h"

namespace hexleap
{

// Asks whether to download an update. It is opened with the action that accepts it and its size in bytes, an int64_t.
class UIHotTips : public UIPanel
{
private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;

    Ref<Button> Btn_Update_;
    Ref<Button> Btn_Close_;
    Ref<Text> Text_Tips_;
    Callback<> OnClickUpdate;
};

} // namespace hexleap
