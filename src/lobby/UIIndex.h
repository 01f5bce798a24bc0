#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UIIndex : public UIPanel
{
public:
    void OnMatchSucc() {}
    void Init3D() {}
    void OnUpdateSignState() {}
    void OnUpdateMailState() {}

private:
    void Init() override {}
};

} // namespace hexleap
