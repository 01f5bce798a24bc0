#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace hexleap
{

// A second client: hexleap-drive as a child process, which ends with this object. Nothing here blocks, so that the
// caller can keep its servers running while a command is at work.
class DriveProcess
{
public:
    DriveProcess(std::vector<std::string> arguments, const std::filesystem::path& logFile);
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;
    ~DriveProcess();

    void Send(const std::string& command) const;
    // The next line of JSON, once it is there. Throws when the child has ended.
    std::optional<std::string> TakeAnswer();

private:
    pid_t m_child = 0;
    int m_socket = -1; // its input and its output
    std::string m_received;
};

} // namespace hexleap
