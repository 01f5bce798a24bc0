#include "engine/io/Paths.h"
#include "standin/Server.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <csignal>
#include <iostream>

namespace
{
using namespace hexleap;

constexpr std::chrono::milliseconds Tick(50);
constexpr double MaxPace = 100;
// Fixed, beside the account service's, so that a client still running reconnects to a restarted stand-in.
constexpr int GamePort = 24012;

// A signal handler may do very little; writing a variable of this type is among the things
// allowed, so saving is left to Serve.
volatile std::sig_atomic_t stopRequested = 0;

void Serve(const standin::ServerOptions& options)
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });

    standin::Server server(options);
    // Printed only once the server has been built, and flushed, so that a script reading through a
    // pipe sees it at once.
    std::cout << "ready" << std::endl;
    auto last = std::chrono::steady_clock::now();
    while (stopRequested == 0)
    {
        const auto now = std::chrono::steady_clock::now();
        // The exchange stores the new time and yields the old one, so time spent inside one Pump
        // is counted in the next.
        server.Pump(std::chrono::duration<double>(now - std::exchange(last, now)).count(), Tick);
    }
    server.Save();
}
} // namespace

int main(int argc, char** argv)
{
    standin::ServerOptions options;
    options.seed = std::random_device()();
    options.gamePort = GamePort;
    options.match.botLoadSeconds = 2.5; // time for a look at the versus screen
    std::filesystem::path settings = standin::ProjectFolder() / "settings/local.json";

    CLI::App app("Stands in for Hexleap's servers, on this machine only. A development tool.");
    app.add_option("--host", options.host, "The loopback address to listen on")->capture_default_str();
    app.add_option("--settings", settings, "The client's settings file (default: settings/local.json)");
    app.add_option("--data-dir", options.dataDir,
                   "The account file's folder (default: $XDG_DATA_HOME/hexleap/standin)");
    app.add_option("--seed", options.seed, "Makes maps, seats, prizes and the bot repeatable");
    app.add_flag("--tutorial-done", options.tutorialDone, "New accounts start past the tutorial, with every item");
    app.add_option("--pace", options.match.pace, "Scales the bot's waits (default: 1)")
        ->check(CLI::Range(0.0, MaxPace));
    try
    {
        app.parse(argc, argv);
        if (std::isnan(options.match.pace)) // which passes every check of a range
            throw CLI::ValidationError("--pace", "not a number");
        if (options.dataDir.empty())
            options.dataDir = engine::Paths::DefaultUser("hexleap/standin");
        options.settings = Settings::Load(settings);
        Serve(options);
        return 0;
    }
    catch (const CLI::Success& help)
    {
        // Asking for help leaves the parser as this exception. It is a std::exception as well, so
        // it must be caught first, or help would be reported as an error with exit code 1.
        return app.exit(help);
    }
    catch (const std::exception& error)
    {
        std::cerr << "hexleap-standin: " << error.what() << '\n';
        return 1;
    }
}
