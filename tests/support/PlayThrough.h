#pragma once

#include "app/Client.h"
#include "drive/Driver.h"
#include "support/LogWatcher.h"
#include "support/StandIn.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hexleap
{

// The whole client under the driver, with its own data folder and stand-in servers that keep step with it.
// A command that fails ends and fails the test, and so does an error in the log that the test has not claimed.
// Accounts are past the tutorial, unless `servers.options.tutorialDone` is cleared before their first use.
class PlayThrough : public testing::Test
{
protected:
    PlayThrough();

    // Starts the client with `options` and runs its first frame. A client that is running ends first; its data stays.
    void Start();
    void Stop();

    // Through the account form, starting the client if none is running, to the lobby with all its first replies.
    void LogIn(const std::string& account = StandIn::DefaultAccount);
    // The same as far as the press of the button, for a login that leads elsewhere.
    void SubmitLogin(const std::string& account = StandIn::DefaultAccount);
    void WaitForLobby();
    // Returns once the servers have answered all that was sent so far, and the client has handled the answers.
    void WaitForReplies();
    // As the settings screen does. Ends at the login screen.
    void LogOut();
    // Ends the client, starts another on the same data, and logs in.
    void Restart();

    LogWatcher log;
    TempFolder folder;
    StandIn servers;
    ClientOptions options;
    std::optional<Client> client;
    std::optional<Driver> driver;
};

} // namespace hexleap
