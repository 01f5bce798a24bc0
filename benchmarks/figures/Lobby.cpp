// How soon the game can be logged into, and what a lobby at rest costs.

#include "Figure.h"
#include "LocalServers.h"
#include "Meters.h"
#include "Player.h"
#include "Rounds.h"

#include "drive/Driver.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/io/Paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace hexleap
{
namespace
{

// Each start, and each run of the floor, wanders by a tenth or more, and the two do not wander together; the
// medians of fifteen of each keep their ratio within a tenth of its middle.
constexpr int Starts = 15;
constexpr double StartBudget = 2.5;
constexpr double PatienceSeconds = 20;
constexpr double RestSeconds = 5;

// Looks at the very end of each frame.
class Watch final : public System
{
public:
    Watch() : System(Phase::Layout) {}

    std::function<bool()> done;

private:
    void Tick() override
    {
        if (done())
            Application::Quit();
    }
};

// The game's own loop, in real time and drawing.
void RunUntil(Application& application, std::function<bool()> done)
{
    Service<Watch>().done = std::move(done);
    application.Run();
    // The end may have come in a frame that was not drawn.
    if (application.FramesDrawn() == 0)
        application.Frame(0);
    application.FinishDrawing();
}

// What passes before main: the game is started only to print its usage.
double ProgramLoadSeconds()
{
    const auto program = Paths::ProgramFolder() / "hexleap";
    const double start = NowSeconds();
    const auto printUsage = [&] {
        close(STDOUT_FILENO);
        return execl(program.c_str(), program.c_str(), "--help", nullptr);
    };
    if (!InChild(printUsage))
        throw std::runtime_error(program.string() + " does not run");
    return NowSeconds() - start;
}

double SecondsToLoginForm(const LocalServers& servers)
{
    // An unseen client opens its window late. This one starts as a player's does, on the floor's video driver.
    ClientOptions options = servers.Options();
    options.unseen = false;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    const double loading = ProgramLoadSeconds();
    const double start = NowSeconds() - loading;
    Player player(servers, options);
    RunUntil(player.App(),
             [&] { return Driver::IsVisible(Player::LoginButton) || NowSeconds() > start + PatienceSeconds; });
    SlowDown(start);
    return NowSeconds() - start;
}

const Figure SecondStart("start", [](const Floor&) {
    const LocalServers servers;
    // Each start has its own process, and leaves nothing behind but its files.
    MeasureInChild([&] {
        Player(servers).Consent();
        return 0;
    });
    const Rounds starts = MeasureRounds(Starts, [&] { return std::vector{SecondsToLoginForm(servers)}; });
    std::vector<double> seconds;
    for (const std::vector<double>& round : starts.readings)
        seconds.insert(seconds.end(), round.begin(), round.end());
    return Reading{Percentile(seconds, 0.5), StartBudget * starts.floor.firstFrameSeconds};
});

const Figure Idle("idle", [](const Floor&) {
    const LocalServers servers;
    Player player(servers);
    player.LogIn();
    player.App().Frame(0);
    player.App().FinishDrawing();

    const double start = NowSeconds();
    const std::clock_t clockAtStart = std::clock();
    RunUntil(player.App(), [&] { return NowSeconds() > start + RestSeconds; });
    const double processorSeconds = static_cast<double>(std::clock() - clockAtStart) / CLOCKS_PER_SEC;
    return Reading{100 * processorSeconds / (NowSeconds() - start), 5};
});

} // namespace
} // namespace hexleap
