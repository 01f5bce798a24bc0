#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UISign : public UIPanel
{
public:
    void OnSign(int /*day*/) {}

private:
    void Init() override {}
};

} // namespace hexleap
