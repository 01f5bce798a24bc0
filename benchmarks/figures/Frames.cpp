// What a frame of a match costs.

#include "Counts.h"
#include "Figure.h"
#include "Meters.h"
#include "Player.h"
#include "Rounds.h"

#include "match/GameManager.h"
#include "online/net/NetManager.h"

#include <algorithm>
#include <iostream>
#include <numeric>
#include <optional>
#include <vector>

namespace hexleap
{
namespace
{

// One on each map.
constexpr int Matches = 3;
constexpr int SettlingFrames = 3 * Driver::FramesPerSecond;
constexpr int WaitingFrames = 10 * Driver::FramesPerSecond;
constexpr int FrameRounds = 3;
// Against the floor's frame that gives the rasteriser's threads work: the bare one is so short that it mostly measures
// how soon they wake.
constexpr double FrameBudget = 1.26;
// Millions of instructions a frame. Where the C library has no `rep stosb` memset to choose, a frame counts a tenth
// less, so the budget lies between the most counted and 1.3 times the least.
constexpr double LogicBudget = 2.6;

using Frame = std::function<void(Application&, float seconds)>;
using Meter = std::function<double(Application&, float seconds)>;

void Unseen(Application& application, float seconds)
{
    application.Frame(seconds, false);
}

void Prepared(Application& application, float seconds)
{
    application.Frame(seconds, false);
    application.PrepareDrawing();
}

void Drawn(Application& application, float seconds)
{
    application.Frame(seconds);
    application.FinishDrawing();
}

Meter TimeOf(const Frame& frame)
{
    return [=](Application& application, float seconds) { return Milliseconds([&] { frame(application, seconds); }); };
}

// The meter runs every frame in which a piece is in the air.
std::vector<double> ReadFlights(const Meter& meter, const Frame& otherwise)
{
    const LocalServers servers;
    Player player(servers);
    player.LogIn();
    std::vector<double> readings;
    player.Hands().runFrame = [&](float seconds) {
        if (Player::IsPieceFlying())
            readings.push_back(meter(player.App(), seconds));
        else
            otherwise(player.App(), seconds);
    };
    for (int match = 0; match < Matches; ++match)
        player.PlayMatch();
    return readings;
}

// Each frame's time is the least over the rounds, which all play the same frames: a frame that something else held up
// in one round is seen as it is in another.
const Figure FrameTime("frame", [](const Floor&) {
    const Rounds rounds = MeasureRounds(FrameRounds, [] { return ReadFlights(TimeOf(Drawn), Unseen); });
    return Reading{Percentile(LeastOfEach(rounds.readings), 0.5), FrameBudget * rounds.floor.fillMilliseconds};
});

// What the game's thread executes in each of those frames, when they are built but not rasterised. Between flights
// nothing is counted, so that valgrind runs those frames uninstrumented, several times as fast.
const Counted LogicRound("logic", [] {
    const auto counted = [](Application& application, float seconds) {
        return Instructions([&] { Prepared(application, seconds); });
    };
    return ReadFlights(counted, [](Application& application, float seconds) {
        PauseCounting();
        Prepared(application, seconds);
    });
});

// The total, spread over the frames: every frame weighs by what it costs, and the figure does not turn on which frame
// happens to stand at a percentile.
const Figure LogicCount("logic", [](const Floor&) {
    const std::vector<double> counts = LogicRound.Count();
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    std::cerr.precision(6);
    std::cerr << "logic: " << counts.size() << " frames, " << total / 1e6 << " M instructions; a frame's median "
              << Percentile(counts, 0.5) / 1e6 << " M, 99th percentile " << Percentile(counts, 0.99) / 1e6
              << " M, most " << Percentile(counts, 1) / 1e6 << " M\n";
    return Reading{total / static_cast<double>(counts.size()) / 1e6, LogicBudget};
});

const Figure DrawCalls("draws", [](const Floor&) {
    const auto count = [](Application& application, float seconds) {
        Drawn(application, seconds);
        return application.DrawCalls();
    };
    return Reading{Percentile(ReadFlights(count, Unseen), 1), 40};
});

// The most in any frame of a wait, but for those in which the countdown ticks.
double MostAllocationsWhileWaiting(Player& player)
{
    const auto countdown = [] {
        const auto& mover = GameManager::Instance().m_CurPlayer;
        return mover ? mover->m_fRoundTime : 0;
    };
    // The next heartbeat then comes after the wait.
    NetManager::Instance().StartHeartBeat();
    player.AwaitReplies();

    std::vector<double> counts;
    for (int frame = 0; frame < SettlingFrames + WaitingFrames; ++frame)
    {
        const float shown = countdown();
        const uint64_t before = Allocations();
        Drawn(player.App(), 1.0f / Driver::FramesPerSecond);
        const uint64_t made = Allocations() - before;
        if (frame >= SettlingFrames && countdown() == shown)
            counts.push_back(static_cast<double>(made));
    }
    return Percentile(counts, 1);
}

const Figure IdleAllocations("allocs", [](const Floor&) {
    const LocalServers servers;
    Player player(servers);
    player.LogIn();
    const double inLobby = MostAllocationsWhileWaiting(player);
    std::optional<double> inMatch;
    player.onTurn = [&] {
        if (!inMatch)
            inMatch = MostAllocationsWhileWaiting(player);
    };
    player.PlayMatch();
    return Reading{std::max(inLobby, inMatch.value()), 0};
});

} // namespace
} // namespace hexleap
