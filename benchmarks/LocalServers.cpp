#include "LocalServers.h"

#include "engine/core/Format.h"
#include "engine/io/Paths.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace hexleap
{

LocalServers::LocalServers()
{
    // An address of this process's own, since a game may be running on the usual one.
    const pid_t self = getpid();
    const std::string host = engine::Format("127.{0}.{1}.{2}", 128 + (self >> 16), (self >> 8) & 255, self & 255);
    const char* settings = HEXLEAP_SOURCE_FOLDER "/settings/local.json";
    m_folder = std::filesystem::temp_directory_path() / engine::Format("hexleap-benchmark-{0}", self);
    m_options.settings = Settings::Load(settings);
    m_options.settings.account_host = host;
    m_options.dataDir = m_folder / "client";
    m_options.unseen = true;

    const auto program = engine::Paths::ProgramFolder() / "hexleap-standin";
    const auto dataDir = m_folder / "servers";
    int ends[2];
    if (!std::filesystem::create_directory(m_folder) || pipe(ends) != 0)
        throw std::runtime_error(m_folder.string() + " cannot be set up");
    m_process = fork();
    if (m_process == 0)
    {
        dup2(ends[1], STDOUT_FILENO);
        _exit(execl(program.c_str(), program.c_str(), "--host", host.c_str(), "--settings", settings, "--data-dir",
                    dataDir.c_str(), "--tutorial-done", nullptr));
    }
    close(ends[1]);
    char ready[16];
    const bool isListening = read(ends[0], ready, sizeof ready) > 0;
    close(ends[0]);
    if (!isListening)
    {
        Stop();
        throw std::runtime_error("the stand-in servers do not start");
    }
}

LocalServers::~LocalServers()
{
    Stop();
}

void LocalServers::Stop() const
{
    if (m_process > 0 && kill(m_process, SIGTERM) == 0)
        waitpid(m_process, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

} // namespace hexleap
