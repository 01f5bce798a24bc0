// What a frame of a match costs.

#include "Figure.h"
#include "Meters.h"
#include "Player.h"
#include "Rounds.h"

#include "match/GameManager.h"
#include "online/net/NetManager.h"

#include <algorithm>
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
constexpr int LogicRounds = 5;
// Against the floor's frame that gives the rasteriser's threads work: the bare one is so short that it mostly measures
// how soon they wake.
constexpr double FrameBudget = 1.26;
// Against a fixed piece of arithmetic on the same core.
constexpr double LogicBudget = 5.8;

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

// Each frame is followed by the fixed arithmetic on the same core, which the rounds then treat as they treat the
// frames. The two thus see the same moments of the machine.
const Figure LogicTime("logic", [](const Floor&) {
    const Rounds rounds = MeasureRounds(LogicRounds, [] {
        std::vector<double> references;
        std::vector<double> times = ReadFlights(
            [&](Application& application, float seconds) {
                const double milliseconds = Milliseconds([&] { Prepared(application, seconds); });
                references.push_back(CoreMilliseconds());
                return milliseconds;
            },
            Prepared);
        times.insert(times.end(), references.begin(), references.end());
        return times;
    });
    const std::vector<double> least = LeastOfEach(rounds.readings);
    const auto half = least.begin() + static_cast<std::ptrdiff_t>(least.size() / 2);
    return Reading{Percentile({least.begin(), half}, 0.99), LogicBudget * Percentile({half, least.end()}, 0.5)};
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
