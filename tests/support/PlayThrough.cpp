#include "support/PlayThrough.h"

namespace hexleap
{
namespace
{

// Tests share the machine with one another, and run under sanitisers.
constexpr std::chrono::seconds Patience{40};

} // namespace

PlayThrough::PlayThrough()
{
    options.settingsFile = servers.SettingsFile();
    options.dataDir = folder / "data";
    options.unseen = true;
}

void PlayThrough::Start()
{
    Stop();
    driver.emplace(client.emplace(options).App());
    driver->patience = Patience;
    servers.PumpEveryFrame();
    driver->Step(1.0 / Driver::FramesPerSecond);
}

void PlayThrough::Stop()
{
    driver.reset();
    client.reset();
}

} // namespace hexleap
