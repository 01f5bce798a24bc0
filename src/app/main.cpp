/*
 * Runs the game from the command line: options are parsed, a client is built from them, the mixer
 * is opened and the application runs until it ends.
 */
#include "app/Client.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
try
{
    hexleap::ClientOptions options;
    CLI::App commandLine("Hexleap: two players jump dragons across a hexagonal board.", "hexleap");
    options.AddTo(commandLine);
    try
    {
        // Only a request such as --help is caught below; a bad option goes on to the outer
        // handler.
        commandLine.parse(argc, argv);
    }
    catch (const CLI::Success& help)
    {
        return commandLine.exit(help);
    }

    hexleap::Client client(options);
    engine::Service<engine::Mixer>().Open();
    client.App().Run();
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "hexleap: %s\n", error.what());
    return EXIT_FAILURE;
}
