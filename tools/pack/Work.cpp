/*
 * Spreads jobs over threads and runs other programs. A program's standard streams are files in
 * memory: its input is written in full before it starts, and its output is read only after it has
 * ended, so neither side waits for the other.
 */
#include "pack/Work.h"

#include "pack/Disk.h"

#include <algorithm>
#include <atomic>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace hexleap::pack
{

namespace
{
// A file in memory. As a child's stream it cannot fill up and block, as a pipe can.
class MemoryFile
{
public:
    explicit MemoryFile(std::string_view bytes = {}) : m_descriptor(memfd_create("hexleap-pack", MFD_CLOEXEC))
    {
        // This catches a failed memfd_create too, since writing to descriptor -1 fails even with
        // no bytes. pwrite leaves the file offset at 0, where the child begins to read.
        if (pwrite(m_descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
            throw std::runtime_error("cannot make a temporary file");
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { close(m_descriptor); }

    int Descriptor() const { return m_descriptor; }
    // Opening the file by this path gives a fresh offset; the descriptor's own has been moved by
    // the child's writing.
    std::string Read() const { return ReadBytes("/proc/self/fd/" + std::to_string(m_descriptor)); }

private:
    int m_descriptor;
};
} // namespace

void InParallel(size_t count, const std::function<void(size_t)>& job)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each index is claimed by one thread, so the slots of failures need no lock.
        for (size_t index = next++; index < count; index = next++)
        {
            try
            {
                job(index);
            }
            catch (...)
            {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        // Leaving this block joins the threads, so the jobs have ended before failures is read.
        // The calling thread works too, and works alone if the core count is reported as 0.
        std::vector<std::jthread> workers;
        for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i)
            workers.emplace_back(work);
        work();
    }
    for (const auto& failure : failures)
    {
        if (failure)
            std::rethrow_exception(failure);
    }
}

std::string RunProgram(std::vector<std::string> command, std::string_view input)
{
    // The extra element stays null, which ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    const MemoryFile in(input);
    const MemoryFile out;
    const MemoryFile complaints;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, in.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, out.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, complaints.Descriptor(), STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0)
        throw std::runtime_error("cannot run " + command[0] + "; is it installed?");

    int status = 0;
    // A status other than 0 means a failing exit code or death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
    {
        std::string complaint = complaints.Read();
        std::ranges::replace(complaint, '\n', ' ');
        throw std::runtime_error(command[0] + " failed: " + complaint);
    }
    return out.Read();
}

} // namespace hexleap::pack
