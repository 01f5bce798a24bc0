/*
 * Reads commands from standard input a line at a time, runs each against a client with an unseen
 * window, and answers on standard output until the input ends or the application is quitting. An
 * exception that leaves the loop ends the program with a failure code.
 */
#include "app/Client.h"
#include "drive/Commands.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
try
{
    using namespace hexleap;
    ClientOptions options;
    options.unseen = true;
    CLI::App commandLine("Plays Hexleap in an unseen window, on a stepped clock.", "hexleap-drive");
    commandLine.footer("--scene also takes the resource path of any built-in scene.\n\n"
                       "Reads one command a line, and answers each with a line of JSON:\n" +
                       DescribeCommands());
    options.AddTo(commandLine);
    try
    {
        commandLine.parse(argc, argv);
    }
    catch (const CLI::Success& help)
    {
        // The parser throws a request for help as a success. Caught here, it does not reach the
        // outer handler, which would report a failure.
        return commandLine.exit(help);
    }

    Client client(options);
    Driver driver(client.App());
    // Quitting is tested first, so that the program does not block on one more line. The flush
    // after each answer lets a caller on a pipe wait for it before sending the next command.
    for (std::string line; !Application::IsQuitting() && std::getline(std::cin, line);)
        std::cout << RunCommand(driver, line) << std::endl;
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::cerr << "hexleap-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
