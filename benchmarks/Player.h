#pragma once

#include "LocalServers.h"

#include "app/Client.h"
#include "drive/Driver.h"

#include <functional>
#include <string>

namespace hexleap
{

// The whole client, with its sound mixed, played by pointer against the servers' bot. Successive matches go through
// the three maps and both seats, and are the same in every run.
class Player
{
public:
    static constexpr const char* LoginButton = "UILogin/Panel_Login_TapTap/Btn_Start";

    explicit Player(const LocalServers& servers) : Player(servers, servers.Options()) {}
    Player(const LocalServers& servers, const ClientOptions& options);

    Application& App() { return m_client.App(); }
    Driver& Hands() { return m_driver; }

    // Leaves the login form ready.
    void Consent();
    // From a first start to a lobby that has come to rest.
    void LogIn();
    // From the lobby through the result screen and back.
    void PlayMatch();
    // Runs frames until all that was sent has been answered.
    void AwaitReplies();

    static bool IsPieceFlying();

    // Called on each of the player's turns, before the move.
    std::function<void()> onTurn = [] {};

private:
    void Act(const std::string& advice);
    void WatchAll();

    const LocalServers& m_servers;
    Client m_client;
    Driver m_driver;
};

} // namespace hexleap
