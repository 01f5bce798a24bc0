#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UILogin : public UIPanel
{
public:
    void SetVer(const std::string& /*str*/) {}

private:
    void Init() override {}
};

} // namespace hexleap
