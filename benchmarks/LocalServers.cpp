#include "LocalServers.h"

#include "engine/core/Format.h"
#include "engine/io/Paths.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace hexleap
{

LocalServers::LocalServers()
{
    // An address of this process's own, since a game may be running on the usual one.
    const pid_t self = getpid();
    // Process 70000 gives 127.129.17.112. The second number starts at 128, which keeps clear of
    // 127.0.0.1.
    const std::string host = engine::Format("127.{0}.{1}.{2}", 128 + (self >> 16), (self >> 8) & 255, self & 255);
    const char* settings = HEXLEAP_SOURCE_FOLDER "/settings/local.json";
    m_folder = std::filesystem::temp_directory_path() / engine::Format("hexleap-benchmark-{0}", self);
    m_options.settings = Settings::Load(settings);
    m_options.settings.account_host = host;
    m_options.dataDir = m_folder / "client";
    m_options.unseen = true;

    const auto program = engine::Paths::ProgramFolder() / "hexleap-benchmark-servers";
    const auto dataDir = m_folder / "servers";
    int ends[2];
    // Close-on-exec drops the child's original descriptors, while the `dup2` copies stay open. The
    // servers thus do not hold this process's end and can see it close.
    if (!std::filesystem::create_directory(m_folder) || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error(m_folder.string() + " cannot be set up");
    m_process = fork();
    if (m_process == 0)
    {
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        _exit(execl(program.c_str(), program.c_str(), host.c_str(), settings, dataDir.c_str(), nullptr));
    }
    close(ends[1]);
    m_channel = ends[0];
    // Empty also when the fork or the exec failed, since no one then holds the other end.
    if (ReadLine().empty())
    {
        // A constructor that throws gets no destructor call, so the clean-up is done here.
        Stop();
        throw std::runtime_error("the stand-in servers do not start");
    }
}

LocalServers::~LocalServers()
{
    Stop();
}

std::string LocalServers::Proceed() const
{
    // Without MSG_NOSIGNAL, servers that have ended would kill this process by SIGPIPE instead of
    // causing the exception below.
    std::string answer = send(m_channel, "\n", 1, MSG_NOSIGNAL) == 1 ? ReadLine() : "";
    if (answer.empty())
        throw std::runtime_error("the stand-in servers have ended");
    return answer;
}

std::string LocalServers::ReadLine() const
{
    std::string line;
    for (char next = 0; read(m_channel, &next, 1) == 1 && next != '\n';)
        line += next;
    return line;
}

void LocalServers::Stop() const
{
    // Closed before the wait, so that the child can see the end of its input. The folder goes
    // last, when the child no longer writes there.
    close(m_channel);
    if (m_process > 0)
        waitpid(m_process, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

} // namespace hexleap
