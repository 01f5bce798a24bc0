#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UIGame : public UIPanel
{
public:
    void OnStartPutChess() {}
    void OnPlayerSurrender(int /*seatIndex*/) {}
    void StopAllTimer() {}
    void OnPlayEmoji(int /*seatID*/, int /*EmojiID*/) {}

private:
    void Init() override {}
};

} // namespace hexleap
