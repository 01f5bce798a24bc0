/*
 * Works out the program's folders from the place of its executable and keeps the two that can be
 * changed in a service. SetUser must come before the first call of User, which has no default to
 * fall back on.
 */
#include "engine/io/Paths.h"

#include "engine/core/Service.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace engine::Paths
{

namespace fs = std::filesystem;

namespace
{

fs::path Packed()
{
    // A program in /opt/game/bin finds its data in /opt/game/data.
    return ProgramFolder().parent_path() / "data";
}

struct Folders
{
    fs::path streaming = Packed() / "streaming";
    fs::path user;
};

} // namespace

fs::path ProgramFolder()
{
    // The link names the real file, whatever the working directory; it is read once per process.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path Builtin()
{
    return Packed() / "builtin";
}

fs::path Streaming()
{
    return Service<Folders>().streaming;
}

fs::path User()
{
    if (Service<Folders>().user.empty())
        throw std::logic_error("no folder has been chosen for the user's data");
    return Service<Folders>().user;
}

void SetStreaming(fs::path folder)
{
    Service<Folders>().streaming = std::move(folder);
}

void SetUser(fs::path folder)
{
    Service<Folders>().user = std::move(folder);
}

fs::path DefaultUser(const fs::path& name)
{
    // A variable that is set but empty counts as unset, and the path falls back to .local/share in
    // the home folder, or in the current one without HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return dataHome / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / name;
}

} // namespace engine::Paths
