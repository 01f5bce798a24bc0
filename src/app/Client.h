#pragma once

#include "app/ClientOptions.h"
#include "engine/Application.h"
#include "framework/Prelude.h"

namespace hexleap
{

// One run of the game, with its first scene loaded. When it has ended, another can follow with all state fresh.
class Client
{
public:
    // Throws a std::runtime_error of one line for a bad option or file, or when there is no display.
    explicit Client(const ClientOptions& options);

    Application& App() { return m_application; }

private:
    Client(const ClientOptions& options, Settings settings);

    Application m_application;
};

} // namespace hexleap
