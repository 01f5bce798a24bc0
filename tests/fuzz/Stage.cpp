/*
 * Plays script text on a whole client that has no window. TakeStep turns each line into a message
 * pushed to NetManager, a stretch of simulated frames, or a pointer action through the driver.
 * Open lets a failing step throw, while Play notes it and goes on. Launch loads the first scene
 * and comes before any script that needs one; Try then does its work in a forked copy, so the
 * prepared client can serve as the starting point again.
 */
#include "fuzz/Stage.h"

#include "drive/BoardDriver.h"
#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "engine/ui/UI.h"
#include "framework/utility/RandomSource.h"
#include "fuzz/Findings.h"
#include "fuzz/Fork.h"
#include "fuzz/Script.h"
#include "match/GameManager.h"
#include "online/net/NetManager.h"
#include "support/SourceFolder.h"

#include <sstream>

namespace hexleap::fuzz
{
namespace
{

constexpr std::chrono::sys_days Today{std::chrono::year(2025) / 6 / 15};
// As on a device that can hardly keep up: few frames make a cheap second.
constexpr float LongestFrame = 0.25f;
// In seconds: "wait 90000" is cut from 90 to 40, which is 160 of the longest frames.
constexpr float LongestWait = 40;
constexpr float AftermathSeconds = 1;
constexpr int LongestPlayback = 600;

// Throws both when the line has ended and when the next word does not begin with a number that
// fits an int.
int NextNumber(std::istream& words)
{
    int number = 0;
    if (!(words >> number))
        throw DriveError("a number is missing");
    return number;
}

// The packet number is the default of the packet_id field, not a value set in the script. Every
// type in Kinds therefore needs an enum field of that name.
void Receive(const google::protobuf::Message& message)
{
    const auto* idField = message.GetDescriptor()->FindFieldByName("packet_id");
    NetManager::Instance().PushMsg({idField->default_value_enum()->number(), message.SerializeAsString()});
}

} // namespace

Stage::Stage(Settings settings)
{
    ClientOptions options;
    options.settings = std::move(settings);
    options.settings.channel = 0; // the account form
    // The folder is declared before the client in the class, so it exists by now and is removed
    // only after the client has gone.
    options.dataDir = m_folder / "data";
    options.scene.clear();
    options.unseen = true;
    m_driver.emplace(m_client.emplace(options).App());
    // A fixed starting date and seed let the same script take the same course on every run.
    Time::StepWallClockFrom(Today);
    Service<RandomSource>().generator.seed(1);
}

void Stage::Launch()
{
    Service<Scenes>().Load("Launch", *Resources::Load<Prefab>("Scenes/Launch"));
}

std::string Stage::Script(std::string_view name)
{
    return Files::Read(SourceFolder() / "tests/fuzz/scripts" / Format("{0}.txt", name)).value();
}

void Stage::Open(std::string_view name)
{
    for (const std::string& step : SplitLines(Script(name)))
        TakeStep(step);
    // Once here, rather than in every copy, the glyphs are rasterised.
    m_client->App().PrepareDrawing();
}

void Stage::Play(std::string_view script)
{
    for (const std::string& step : SplitLines(script))
    {
        // Only a step that cannot be taken is forgiven; any other exception comes from elsewhere
        // and is passed on.
        try
        {
            TakeStep(step);
        }
        catch (const DriveError& error)
        {
            NoteSkippedStep(Format("skipped \"{0}\": {1}", step, error.what()));
        }
    }
}

void Stage::TakeStep(const std::string& step)
{
    Console::Info("> " + step);
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    // Messages are tried first, so no short name in Kinds may equal a verb. A known name with
    // malformed fields yields nothing here, matches no verb and ends in the exception at the
    // bottom, as does "click" without a path.
    if (const auto message = ParseMessageStep(step))
        Receive(*message);
    else if (verb == "wait")
        Wait(std::min(static_cast<float>(NextNumber(words)) / 1000, LongestWait));
    else if (std::string path; verb == "click" && words >> path)
        m_driver->Click(path);
    else if (verb == "press")
        Press(NextNumber(words));
    else if (verb == "tap" || verb == "drag")
    {
        // The braces guarantee that x is read before y.
        const std::array from{NextNumber(words), NextNumber(words)};
        if (verb == "tap")
            return BoardDriver::Tap(*m_driver, from[0], from[1]);
        const std::array to{NextNumber(words), NextNumber(words)};
        BoardDriver::Drag(*m_driver, from[0], from[1], to[0], to[1]);
    }
    else if (verb != "#")
        throw DriveError("not a step: " + step);
}

void Stage::Press(size_t index)
{
    // Positions must be up to date before visibility and centres are asked for.
    UI::LayOut();
    std::vector<Ref<Control>> controls = World::FindAll<Control>();
    // Keeps controls that a player could really hit: another node lying over the centre would take
    // the press instead.
    std::erase_if(controls, [](const Ref<Control>& control) {
        const Ref<Node> node = &control->GetNode();
        return !control->IsOperable() || !UI::IsVisible(*node) || UI::PressTargetAt(UI::ScreenCenter(*node)) != node;
    });
    if (controls.empty())
        throw DriveError("there is nothing to press");
    // With two controls "press 3" takes the second, since 3 % 2 is 1. A negative number becomes a
    // huge size_t and still ends within range.
    const Node& node = controls[index % controls.size()]->GetNode();
    Console::Info("> click " + node.Path());
    m_driver->Click(node);
}

void Stage::Wait(float seconds)
{
    // Runs at least one frame even for zero or less, which callers of Wait(0) rely on. A wait of
    // 0.6 seconds takes two frames of 0.25 and a third for the rest, which is never shorter than a
    // normal frame.
    do
    {
        m_client->App().Frame(std::clamp(seconds, 1.0f / Driver::FramesPerSecond, LongestFrame), false);
        seconds -= LongestFrame;
    } while (seconds > 0);
}

void Stage::Try(const std::function<void()>& work)
{
    InForkedCopy([&] {
        work();
        Wait(AftermathSeconds);
        m_client->App().PrepareDrawing();
        // Despite its name m_isAnimation is compared as a count. Each round is one simulated
        // second, so a board still busy after 600 of them is reported.
        for (int waited = 0; GameManager::Instance().m_isAnimation > 0; ++waited)
        {
            Require(waited < LongestPlayback, "the board stays busy for good");
            Wait(1);
        }
        // Shuts the client down inside the copy, so that its teardown is exercised as well.
        m_client.reset();
    });
}

} // namespace hexleap::fuzz
