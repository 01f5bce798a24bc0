#pragma once

#include "engine/Application.h"
#include "engine/render/Input.h"
#include "engine/scene/Node.h"
#include "framework/Prelude.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hexleap
{

// Why the driver could not do what it was asked.
class DriveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Plays an application as a person would, through pointer and key events, on a stepped clock. What cannot be done
// throws a DriveError. A path is a panel's name, or a root's, and a child path: "UILogin/Panel_Login/Btn_Start".
class Driver
{
public:
    static constexpr int FramesPerSecond = 60;

    explicit Driver(Application& application) : m_application(application) {}
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs that much game time, as fast as it can.
    void Step(double seconds);
    // Runs frames, pausing for the network, until `holds` does. `what` completes "gave up waiting for".
    void WaitUntil(std::string_view what, const std::function<bool()>& holds);
    void Wait(std::string_view path);
    void Gone(std::string_view path);

    void Click(std::string_view path) { Hold(path, 0); }
    void Click(const Node& node) { Hold(node, 0); }
    void Hold(std::string_view path, double seconds) { Hold(*Find(path), seconds); }
    void Hold(const Node& node, double seconds);
    // Clicks the field and types after what it holds.
    void Type(std::string_view path, std::string_view text);
    // Clicks the field and empties it.
    void Erase(std::string_view path);

    // These take screen points, and press whatever is there.
    void PressAt(Vec2 point, double seconds = 0, PointerButton button = PointerButton::Primary);
    void DragBetween(Vec2 from, Vec2 to);
    void PressKey(Key key, bool control = false);

    // Where several nodes have the path, one that is visible.
    static Ref<Node> TryFind(std::string_view path);
    static Ref<Node> Find(std::string_view path);
    static bool IsVisible(std::string_view path);
    // What a text or a field shows, or else the first text below the node.
    static std::string TextOf(std::string_view path);

    // Writes a PNG. Nothing else draws.
    void Shot(const std::filesystem::path& file);

    // The real time after which a wait fails.
    std::chrono::milliseconds patience = std::chrono::seconds(10);
    // Runs each frame. Whoever wants frames drawn or measured replaces it.
    std::function<void(float seconds)> runFrame = [this](float seconds) { m_application.Frame(seconds, false); };

private:
    void Frame();
    void DeliverEvents();
    void Focus(std::string_view path);

    Application& m_application;
};

} // namespace hexleap
