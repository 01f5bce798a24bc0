// How much memory the client takes, and whether playing on makes it take more.

#include "Figure.h"
#include "Meters.h"
#include "Player.h"

#include <malloc.h>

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
    // The client gives freed memory back every few drawn frames. Each reading follows such a return, so that it
    // does not depend on how long ago the last one was.
    const auto afterMatches = [&](int count) {
        for (int match = 0; match < count; ++match)
            player.PlayMatch();
        malloc_trim(0);
        return ResidentMebibytes();
    };
    const double atTenth = afterMatches(10);
    return Reading{afterMatches(90) - atTenth, 2};
});

} // namespace
} // namespace hexleap
