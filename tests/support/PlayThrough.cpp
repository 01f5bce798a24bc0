#include "support/PlayThrough.h"

#include "engine/io/Files.h"
#include "support/Loopback.h"
#include "support/SourceFolder.h"

namespace hexleap
{
namespace
{

// Tests share the machine with one another, and run under sanitisers.
constexpr std::chrono::seconds Patience{40};

Settings OwnSettings()
{
    std::string text = Files::Read(SourceFolder() / "settings/local.json").value();
    const std::string_view host = "127.0.0.1";
    for (size_t at = text.find(host); at != std::string::npos; at = text.find(host, at + 1))
        text.replace(at, host.size(), OwnLoopbackAddress());
    return Settings::Parse(text);
}

} // namespace

PlayThrough::PlayThrough()
{
    options.settings = OwnSettings();
    options.dataDir = folder / "data";
    options.unseen = true;
}

void PlayThrough::Start()
{
    Stop();
    driver.emplace(client.emplace(options).App());
    driver->patience = Patience;
    driver->beforeFrame = beforeFrame;
    driver->Step(1.0 / Driver::FramesPerSecond);
}

void PlayThrough::Stop()
{
    driver.reset();
    client.reset();
}

} // namespace hexleap
