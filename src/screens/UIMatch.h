#pragma once
// UNFINISHED

#include "online/protocol/MessagesFwd.h"
#include "screens/UIPanel.h"

namespace hexleap
{

class UIMatch : public UIPanel
{
public:
    void OnMyReady() {}
    void OnOpponetReady() {}
    void OnPlayerOffline() {}
    void OnGameStart(const packetw2c_game_op_notify& /*resp*/) {}

private:
    void Init() override {}
};

} // namespace hexleap
