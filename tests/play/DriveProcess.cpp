/*
 * Starts hexleap-drive as a child and talks to it in lines over a socket pair. One end becomes the
 * child's standard input and output, the other stays here for Send and TakeAnswer. Answers arrive
 * in pieces, so m_received keeps what has been read until a line is complete.
 */
#include "play/DriveProcess.h"

#include <array>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hexleap
{

DriveProcess::DriveProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile)
{
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hexleap-drive");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // argv points into the strings of arguments, which must not change between here and the spawn.
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    // Both ends close on exec. The copies made by dup2 do not, so the child keeps just those.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no socket pair for the second client");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT, 0600);
    // The servers' sockets must close when the servers close them.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    const int error = posix_spawn(&m_child, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // While this copy stayed open, recv would not report the end of the child.
    close(ends[1]);
    m_socket = ends[0];
    if (error != 0)
    {
        // The destructor does not run after a constructor throws, so the socket is closed here.
        close(m_socket);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
}

DriveProcess::~DriveProcess()
{
    close(m_socket);
    kill(m_child, SIGKILL);
    // Reaps the killed child, which would otherwise remain a zombie.
    waitpid(m_child, nullptr, 0);
}

void DriveProcess::Send(const std::string& command) const
{
    const std::string line = command + "\n";
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that ends the test
    // program.
    if (send(m_socket, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line))
        throw std::runtime_error("the second client takes no commands");
}

std::optional<std::string> DriveProcess::TakeAnswer()
{
    std::array<char, 4096> buffer{};
    // With nothing to read, count is -1 and the search below still looks at earlier bytes, which
    // may hold another full line.
    const ssize_t count = recv(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (count == 0)
        throw std::runtime_error("the second client has ended");
    if (count > 0)
        m_received.append(buffer.data(), count);

    const size_t end = m_received.find('\n');
    if (end == std::string::npos)
        return std::nullopt;
    std::string line = m_received.substr(0, end);
    m_received.erase(0, end + 1);
    return line;
}

} // namespace hexleap
