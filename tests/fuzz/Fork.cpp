#include "fuzz/Fork.h"

#include "fuzz/Findings.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

// The linker marks both ends of libFuzzer's counters.
extern "C" uint8_t __start___sancov_cntrs[]; // NOLINT(bugprone-reserved-identifier)
extern "C" uint8_t __stop___sancov_cntrs[];  // NOLINT(bugprone-reserved-identifier)

namespace hexleap::fuzz
{
namespace
{

bool IsAwake(const std::filesystem::directory_entry& thread)
{
    std::string status;
    std::getline(std::ifstream(thread.path() / "stat"), status);
    return status.find(") S ") == std::string::npos;
}

// libFuzzer has a thread that watches the memory. While it starts it takes the allocator's locks, and a copy made at
// that moment would wait for them for ever.
void WaitUntilOtherThreadsSleep()
{
    while (std::count_if(std::filesystem::directory_iterator("/proc/self/task"), {}, IsAwake) > 1)
        std::this_thread::yield();
}

} // namespace

void InForkedCopy(const std::function<void()>& work)
{
    static std::once_flag once;
    std::call_once(once, WaitUntilOtherThreadsSleep);
    static const size_t size = __stop___sancov_cntrs - __start___sancov_cntrs;
    static void* const shared = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const pid_t copy = fork();
    Require(shared != MAP_FAILED && copy >= 0, "the process cannot be copied");
    if (copy == 0)
    {
        // Only the original has libFuzzer's alarm, and a copy that hangs must end with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        work();
        std::memcpy(shared, __start___sancov_cntrs, size);
        std::_Exit(EXIT_SUCCESS);
    }

    int status = 0;
    while (waitpid(copy, &status, 0) < 0 && errno == EINTR)
    {
    }
    Require(WIFEXITED(status), "the copy was killed");
    // It has printed its report and kept the input.
    if (WEXITSTATUS(status) != EXIT_SUCCESS)
        std::_Exit(WEXITSTATUS(status));
    std::memcpy(__start___sancov_cntrs, shared, size);
}

} // namespace hexleap::fuzz
