#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UIBag : public UIPanel
{
public:
    // The reply handler has raised the volume already.
    void OnAddVolumeSucess() {}
    void OnSellSuccess(int /*itemID*/) {}

private:
    void Init() override {}
};

} // namespace hexleap
