#pragma once

#include "app/ClientOptions.h"

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace hexleap
{

// The stand-in servers in a process of their own, so that they count towards no figure. New accounts are past the
// tutorial.
class LocalServers
{
public:
    // Returns once they listen. Throws std::runtime_error when they do not start.
    LocalServers();
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;
    ~LocalServers();

    // For an unseen client of these servers, with a data folder that goes when they do.
    const ClientOptions& Options() const { return m_options; }

    // Their clock stands still but for this. Gives what the player should do next; see servers/main.cpp.
    std::string Proceed() const;

private:
    std::string ReadLine() const;
    void Stop() const;

    std::filesystem::path m_folder;
    ClientOptions m_options;
    pid_t m_process = -1;
    int m_channel = -1; // their input and output
};

} // namespace hexleap
