#pragma once

#include <chrono>
#include <string>

namespace hexleap
{
enum class ConnectionState
{
    Disconnect = 0,
    Connecting = 1,
    Connected = 2,
};

// These are real time, not game time: how long a server takes has nothing to do with how fast the game's clock runs.
struct ConnectTiming
{
    std::chrono::milliseconds connectTimeout{1000};
    std::chrono::milliseconds retryPause{4000};
};

// All that the network threads need for a connect-and-login. It is copied on the main loop, so they read no game state.
struct ConnectPlan
{
    std::string ip;
    int port = 0;
    std::string loginFrame;
    int reconnectTimes = 0;
    ConnectTiming timing;
};
} // namespace hexleap
