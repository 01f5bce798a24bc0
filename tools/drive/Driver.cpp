/*
 * Plays the client as a user would: it finds nodes by path, pushes pointer and key events into
 * Input, and runs frames for the game to react. Methods that send input return only after frames
 * have run and no event is pending. Step runs a fixed number of frames, while WaitUntil runs them
 * until a condition holds or patience is over. Waits look the path up afresh each time, since a
 * frame may make or destroy nodes. What cannot be done is thrown as a DriveError.
 */
#include "drive/Driver.h"

#include "engine/core/Format.h"
#include "engine/core/Service.h"
#include "engine/io/Web.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UI.h"

#include <cmath>
#include <thread>

namespace hexleap
{
namespace
{

constexpr double LongestStep = 24 * 60 * 60;
constexpr int DragFrames = 10;
// A wait leaves the network threads this long in every frame, so that game time does not run far ahead of a reply.
constexpr std::chrono::milliseconds NetworkPause{1};
constexpr std::chrono::milliseconds WebPause{8};

using Children = std::vector<std::unique_ptr<Node>>;

void CollectMatches(const Children& nodes, std::string_view path, std::vector<Node*>& matches)
{
    // Compares the part before the first slash with the names on this level and hands the rest
    // down: for "A/B", the children of each node named A are searched for B. Siblings may share a
    // name, so more than one branch can match.
    const size_t slash = path.find('/');
    for (const auto& node : nodes)
    {
        if (node->Name() != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            matches.push_back(node.get());
        else
            CollectMatches(node->Children(), path.substr(slash + 1), matches);
    }
}

// A panel hangs somewhere below its manager, so a path may begin at any depth.
void CollectMatchesAtAnyDepth(const Children& nodes, std::string_view path, std::vector<Node*>& matches)
{
    // Matches that begin on this level come before those that begin further down, and TryFind
    // prefers earlier ones.
    CollectMatches(nodes, path, matches);
    for (const auto& node : nodes)
        CollectMatchesAtAnyDepth(node->Children(), path, matches);
}

// A control must take the press itself. Anything else may leave it to a control around it or inside it.
bool PressReaches(const Node& node, const Node& target)
{
    if (node.GetComponent<Control>())
        return &target == &node;
    // Inside the node, whatever takes the press will do. Around it, only a control will, so a
    // plain panel that holds the node does not count.
    return target.IsWithin(node) || (node.IsWithin(target) && target.GetComponent<Control>());
}

long FrameCount(double seconds)
{
    // NaN needs a test of its own, because both comparisons are false for it.
    if (std::isnan(seconds) || seconds < 0 || seconds > LongestStep)
        throw DriveError(Format("the time must be from 0 to {0} seconds", LongestStep));
    // Rounded to the nearest frame, so a time of less than half a frame gives none.
    return std::lround(seconds * Driver::FramesPerSecond);
}

} // namespace

void Driver::Frame()
{
    runFrame(1.0f / FramesPerSecond);
}

void Driver::DeliverEvents()
{
    // One frame runs even if nothing is pending, and more follow for as long as Input still holds
    // events.
    do
        Frame();
    while (Service<Input>().HasPendingEvents());
}

void Driver::Step(double seconds)
{
    for (long frames = FrameCount(seconds); frames > 0; --frames)
        Frame();
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& holds)
{
    // Patience is measured in real time, while each turn of the loop adds one frame of game time.
    // The condition is tested before the first frame, so a wait for what already holds runs none.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!holds())
    {
        if (std::chrono::steady_clock::now() > deadline)
            throw DriveError(Format("gave up waiting for {0}", what));
        std::this_thread::sleep_for(Web::IsBusy() ? WebPause : NetworkPause);
        Frame();
    }
}

void Driver::Wait(std::string_view path)
{
    WaitUntil(Format("{0} to be visible", path), [path] { return IsVisible(path); });
}

void Driver::Gone(std::string_view path)
{
    WaitUntil(Format("{0} to go", path), [path] { return !IsVisible(path); });
}

void Driver::Hold(const Node& node, double seconds)
{
    // Laid out first, so that the visibility and the centre are not taken from outdated positions.
    UI::LayOut();
    if (!UI::IsVisible(node))
        throw DriveError(node.Path() + " is not visible");
    const Vec2 point = UI::ScreenCenter(node);
    const Ref<Node> target = UI::PressTargetAt(point);
    // Tested before any event is pushed, so a covered node gives an error that names what would
    // take the press, and nothing is pressed.
    if (!target || !PressReaches(node, *target))
        throw DriveError(Format("a press on {0} would go to {1}", node.Path(), target ? target->Path() : "the scene"));
    PressAt(point, seconds);
}

void Driver::Focus(std::string_view path)
{
    const auto field = Find(path)->GetComponentInChildren<InputField>(true);
    if (!field)
        throw DriveError(Format("{0} is not an input field", path));
    Click(field->GetNode());
    // The click has run frames, in which the field may have been destroyed, so the reference is
    // tested again before it is used.
    if (!field || !field->HasFocus())
        throw DriveError(Format("{0} did not take the focus", path));
}

void Driver::Type(std::string_view path, std::string_view text)
{
    Focus(path);
    // The click may have put the caret inside the old text. End moves it behind the last
    // character, so the new text is added there.
    PressKey(Key::End);
    Service<Input>().PushText(text);
    DeliverEvents();
}

void Driver::Erase(std::string_view path)
{
    Focus(path);
    // Selects the whole text, so one Backspace clears it whatever its length.
    PressKey(Key::A, true);
    PressKey(Key::Backspace);
}

void Driver::PressAt(Vec2 point, double seconds, PointerButton button)
{
    const long heldFrames = FrameCount(seconds);
    Input& input = Service<Input>();
    // In a frame of its own, or the way to the point would count as movement with the button down.
    input.PushMove(point);
    DeliverEvents();
    input.PushButton(point, true, button);
    DeliverEvents();
    // These frames come on top of those that delivered the press, so even a hold of 0 seconds
    // keeps the button down for a frame before the release is pushed.
    for (long frame = 0; frame < heldFrames; ++frame)
        Frame();
    input.PushButton(point, false, button);
    DeliverEvents();
}

void Driver::DragBetween(Vec2 from, Vec2 to)
{
    Input& input = Service<Input>();
    input.PushMove(from);
    DeliverEvents();
    input.PushButton(from, true);
    DeliverEvents();
    for (int frame = 1; frame <= DragFrames; ++frame)
    {
        // Ten equal moves, each with a frame of its own, make the game see a movement and not a
        // jump: from 0 to 200 the pointer passes 20, 40 and so on up to 200. Counting starts at 1,
        // since the button went down at the start point.
        input.PushMove(glm::mix(from, to, static_cast<float>(frame) / DragFrames));
        DeliverEvents();
    }
    input.PushButton(to, false);
    DeliverEvents();
}

void Driver::PressKey(Key key, bool control)
{
    Service<Input>().PushKey(key, control);
    DeliverEvents();
}

Ref<Node> Driver::TryFind(std::string_view path)
{
    std::vector<Node*> matches;
    CollectMatchesAtAnyDepth(World::Current().Roots(), path, matches);
    // A visible match wins over hidden ones found earlier. If none is visible, the first hidden
    // one is given, so a caller that needs a visible node must test for that itself.
    for (Node* match : matches)
        if (UI::IsVisible(*match))
            return match;
    return matches.empty() ? nullptr : matches.front();
}

Ref<Node> Driver::Find(std::string_view path)
{
    const Ref<Node> node = TryFind(path);
    if (!node)
        throw DriveError(Format("there is no {0}", path));
    return node;
}

bool Driver::IsVisible(std::string_view path)
{
    const Ref<Node> node = TryFind(path);
    return node && UI::IsVisible(*node);
}

std::string Driver::TextOf(std::string_view path)
{
    const Ref<Node> node = Find(path);
    // An input field answers first, since the search for a Text below the node would look among
    // the field's own parts, such as its placeholder. A node that is not active ends in the error.
    if (const auto field = node->GetComponent<InputField>(); field && node->IsActive())
        return field->ShownText();
    if (const auto text = node->GetComponentInChildren<Text>(); text && node->IsActive())
        return text->ShownText();
    throw DriveError(Format("{0} shows no text", path));
}

void Driver::Shot(const std::filesystem::path& file)
{
    if (!m_application.Screenshot(file))
        throw DriveError("cannot write " + file.string());
}

} // namespace hexleap
