// How much memory the client takes, and whether playing on makes it take more.

#include "Figure.h"
#include "Meters.h"
#include "Player.h"

namespace hexleap
{
namespace
{

// Drawing is what takes the time.
void DrawEvery(int frames, Player& player)
{
    player.Hands().runFrame = [&player, frames, count = 0](float seconds) mutable {
        player.App().Frame(seconds, count++ % frames == 0);
        player.App().FinishDrawing();
    };
}

const Figure Peak("memory", [](const Floor& floor) {
    const LocalServers servers;
    Player player(servers);
    DrawEvery(1, player);
    player.LogIn();
    player.PlayMatch();
    return Reading{PeakMebibytes(), 2 * floor.peakMebibytes};
});

const Figure Growth("growth", [](const Floor&) {
    const LocalServers servers;
    Player player(servers);
    DrawEvery(2 * Driver::FramesPerSecond, player);
    player.LogIn();
    const auto afterMatches = [&](int count) {
        for (int match = 0; match < count; ++match)
            player.PlayMatch();
        return ResidentMebibytes();
    };
    const double atTenth = afterMatches(10);
    return Reading{afterMatches(90) - atTenth, 2};
});

} // namespace
} // namespace hexleap
