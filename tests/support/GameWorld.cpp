/*
 * Sets up a headless game and steps its frames for tests. The constructor makes settings and the
 * data folder known first, then steps the World until the resources are ready, and only then loads
 * the parameters. StepUntil builds on StepWorld, but limits itself by real time.
 */
#include "support/GameWorld.h"

#include "app/Registry.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "framework/Const.h"
#include "framework/GameParams.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/resources/ResourceManager.h"

#include <chrono>

namespace hexleap
{

void StepWorld(double seconds)
{
    constexpr float Frame = 1.0f / 60;
    // Half a frame less keeps rounding from adding a frame: 0.1 seconds from 0 ends after the
    // sixth frame, not a seventh.
    const double end = Time::Now() + seconds - Frame / 2;
    do
        World::Current().Step(Frame);
    while (Time::Now() < end);
}

bool StepUntil(const std::function<bool()>& holds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!holds())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        StepWorld();
    }
    return true;
}

GameWorld::GameWorld(const Settings& settings)
{
    Service<Settings>() = settings;
    Paths::SetUser(folder.Path());
    Time::StepWallClockFrom(std::chrono::system_clock::now());
    RegisterGameComponents();
    ExcelDataManager::Init();

    ResourceManager& resources = ResourceManager::Instance();
    resources.Init(nullptr, nullptr);
    while (!resources.IsReady())
        StepWorld();
    if (const auto params = resources.LoadSync<GameParams>("Config/GameParams"))
        GameParams::Init(*params);
    Const::Init();
}

} // namespace hexleap
