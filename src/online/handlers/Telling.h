#pragma once

#include "screens/UIPanelManager.h"

#include <string>

// What the handlers' files share.
namespace hexleap
{
// Calls an operation of a screen if that screen is open.
template <class Screen, class... Params, class... Args>
void Tell(void (Screen::*operation)(Params...), const Args&... args)
{
    if (const Ref<Screen> screen = UIPanelManager::Instance().Get<Screen>())
        ((*screen).*operation)(args...);
}

template <class Screen>
bool IsOpen()
{
    return static_cast<bool>(UIPanelManager::Instance().Get<Screen>());
}

inline void JumpNotice(const std::string& text)
{
    UIPanelManager::Instance().ShowJumpNotice(true, text);
}

// Shows the notice of an error result, and says whether it was one.
bool ReportError(int result);
} // namespace hexleap
