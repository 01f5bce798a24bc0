// What a frame costs, on a scene that is as full as a match.

#include "Figure.h"
#include "Meters.h"

#include "engine/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshCombiner.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hexleap
{
namespace
{

using namespace engine;

constexpr float Step = 1.0f / 60;
constexpr int WarmUpFrames = 20;
constexpr size_t FlyingDragons = 2;

// A board that is loaded, combined and warmed up when its constructor returns, so that the figures
// below measure only settled frames.
class BusyBoard
{
public:
    BusyBoard() : m_application({.unseen = true})
    {
        // Must come before the load, which looks for the scene by a path relative to the added
        // folders.
        Resources::AddFolder(HEXLEAP_SOURCE_FOLDER "/benchmarks");
        const auto scene = Resources::Load<Prefab>("scenes/Board");
        if (!scene || !Service<Scenes>().Load("Board", *scene))
            throw std::runtime_error("the scene does not load");
        World::FindFirst<MeshCombiner>()->Combine();
        m_dragons = World::TryFind("Dragons")->ChildRefs();
        // Keeps the cost of first frames out of the figures, and leaves a drawn frame behind for
        // `DrawCalls` to report on.
        for (int frame = 0; frame < WarmUpFrames; ++frame)
            DrawnFrame();
    }

    Application& App() { return m_application; }

    // All the dragons beat their wings, and some fly.
    void Move()
    {
        const float beat = std::sin(static_cast<float>(Time::Now()) * 8);
        for (size_t i = 0; i < m_dragons.size(); ++i)
        {
            Node& dragon = *m_dragons[i];
            // As the beat runs from -1 to 1, this wing turns between -10 and -50 degrees, and the
            // other mirrors it.
            dragon.Find("Body/Left")->SetLocalRotation(FromEuler({0, 0, -30 - 20 * beat}));
            dragon.Find("Body/Right")->SetLocalRotation(FromEuler({0, 0, 30 + 20 * beat}));
            // The height is replaced, not added to, so it stays between 1 and 3 however many
            // frames run.
            if (i < FlyingDragons)
                dragon.SetLocalPosition(dragon.LocalPosition() * Vec3(1, 0, 1) + Vec3(0, 2 + beat, 0));
        }
    }

    void DrawnFrame()
    {
        Move();
        m_application.Frame(Step);
        // Inside the frame, so that a timed call includes the drawing and not just its start.
        m_application.FinishDrawing();
    }

private:
    Application m_application;
    std::vector<Ref<Node>> m_dragons;
};

// The median of 400 drawn frames, against twelve bare ones: a floor of 0.5 ms allows 6 ms.
const Figure FrameTime("frame", [](const Floor& floor) {
    BusyBoard board;
    return Reading{PercentileMilliseconds(400, 0.5, [&] { board.DrawnFrame(); }), 12 * floor.frameMilliseconds};
});

// Prepares the drawing without finishing it. The 99th percentile of 2000 times is at index 1979,
// so the twenty slowest frames do not decide it.
const Figure LogicTime("logic", [](const Floor& floor) {
    BusyBoard board;
    const auto frame = [&] {
        board.Move();
        board.App().Frame(Step, false);
        board.App().PrepareDrawing();
    };
    return Reading{PercentileMilliseconds(2000, 0.99, frame), floor.frameMilliseconds};
});

// Runs no frame of its own; the number comes from the warm-up.
const Figure DrawCalls("draws", [](const Floor&) {
    BusyBoard board;
    return Reading{static_cast<double>(board.App().DrawCalls()), 40};
});

// The dragons are not moved here, so the scene is at rest. Taking the most of 300 frames against a
// budget of 0 means that a single allocation on this thread in one frame exceeds it.
const Figure IdleAllocations("allocs", [](const Floor&) {
    BusyBoard board;
    uint64_t most = 0;
    for (int frame = 0; frame < 300; ++frame)
    {
        const uint64_t before = Allocations();
        board.App().Frame(Step);
        most = std::max(most, Allocations() - before);
    }
    return Reading{static_cast<double>(most), 0};
});

} // namespace
} // namespace hexleap
