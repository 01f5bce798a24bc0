#pragma once

#include "app/Client.h"
#include "drive/Driver.h"
#include "support/LogWatcher.h"
#include "support/StandIn.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace hexleap
{

// The whole client under the driver, with its own data folder and stand-in servers that keep step with it.
// A command that fails ends and fails the test, and so does an error in the log that the test has not claimed.
class PlayThrough : public testing::Test
{
protected:
    PlayThrough();

    // Starts the client with `options` and runs its first frame. A client that is running ends first; its data stays.
    void Start();
    void Stop();

    LogWatcher log;
    TempFolder folder;
    StandIn servers;
    ClientOptions options;
    std::optional<Client> client;
    std::optional<Driver> driver;
};

} // namespace hexleap
