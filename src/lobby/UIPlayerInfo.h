#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UIPlayerInfo : public UIPanel
{
public:
    void OnFixNameConfirm() {}
    void OnReceiveCDK() {}

private:
    void Init() override {}
};

} // namespace hexleap
