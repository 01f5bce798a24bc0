#pragma once

#include "engine/core/Console.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"

#include <string>
#include <typeinfo>

// How the handlers reach the screens.
namespace hexleap
{
// The open screen of that class, if there is one.
Ref<Component> FindScreen(const std::type_info& screenClass);

template <class Screen>
bool IsOpen()
{
    return static_cast<bool>(FindScreen(typeid(Screen)));
}

// Calls an operation of a screen if that screen is open. A fault in the screen does not end the handler, which may
// still have something to book.
template <class Screen, class... Params, class... Args>
void Tell(void (Screen::*operation)(Params...), const Args&... args)
{
    if (const Ref<Screen> screen = FindScreen(typeid(Screen)).As<Screen>())
        Console::Guard("Telling a screen", [&] { ((*screen).*operation)(args...); });
}

void JumpNotice(const std::string& text);

// Shows the notice of an error result, and says whether it was one.
bool ReportError(int result);
} // namespace hexleap
