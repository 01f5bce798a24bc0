#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UIHandbook : public UIPanel
{
public:
    void OnConfirmFormat(int /*result*/) {}

private:
    void Init() override {}
};

} // namespace hexleap
