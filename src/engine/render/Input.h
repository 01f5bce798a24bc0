#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine
{

enum class PointerButton
{
    Primary,
    Secondary
};

enum class Key
{
    None,
    Backspace,
    Delete,
    Enter,
    Escape,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    C,
    V,
    X
};

// A key going down or repeating; or, with Key::None, text that was typed.
struct Keystroke
{
    Key key = Key::None;
    bool control = false;
    bool shift = false;
    std::string text;
};

// The pointer and the keyboard in this frame: Service<Input>(). Positions are pixels from the lower left corner.
// A frame takes events up to the first press or release, so each is seen in a frame of its own, where it happened.
class Input final : public System
{
public:
    Input();
    ~Input() override;

    // In pixels; 1280x720 without a window.
    Vec2 ScreenSize() const { return m_screenSize; }
    // `density` is the number of pixels to one of the window's own units.
    void SetScreen(Vec2 size, float density = 1);

    Vec2 PointerPosition() const { return m_position; }
    // This frame's movement in pixels.
    Vec2 PointerDelta() const { return m_delta; }
    // The same as axes that do not depend on the resolution: a tenth to a pixel of a screen 1080 high.
    Vec2 PointerAxes() const;
    // Notches, positive away from the user.
    float Wheel() const { return m_wheel; }

    bool IsHeld(PointerButton button = PointerButton::Primary) const { return State(button).held; }
    bool WentDown(PointerButton button = PointerButton::Primary) const { return State(button).down; }
    bool WentUp(PointerButton button = PointerButton::Primary) const { return State(button).up; }

    // This frame's, in order.
    const std::vector<Keystroke>& Keystrokes() const { return m_keystrokes; }
    // What the input method is still putting together.
    const std::string& Composition() const { return m_composition; }
    // Wakes the input method, which shows its candidates beside `caret`. Call it again when that moves.
    void StartTextInput(const Rect& caret) const;
    void StopTextInput();

    std::string Clipboard() const;
    void SetClipboard(std::string text);

    // Queues one of the window's events.
    void Receive(const SDL_Event& event);
    bool HasPendingEvents() const;

    // These queue the events that a person would cause.
    void PushMove(Vec2 position);
    void PushButton(Vec2 position, bool down, PointerButton button = PointerButton::Primary);
    void PushWheel(float notches);
    void PushKey(Key key, bool control = false, bool shift = false);
    void PushText(std::string_view text);
    void PushComposition(std::string_view text);

private:
    struct ButtonState
    {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct Queue;

    void Tick() override;
    void Handle(const SDL_Event& event);
    void MoveTo(int x, int y);
    const ButtonState& State(PointerButton button) const { return m_buttons[static_cast<size_t>(button)]; }

    std::unique_ptr<Queue> m_queue;
    Vec2 m_screenSize{1280, 720};
    float m_density = 1;
    Vec2 m_position{-1};
    Vec2 m_delta{0};
    bool m_pointerSeen = false;
    float m_wheel = 0;
    std::array<ButtonState, 2> m_buttons;
    std::vector<Keystroke> m_keystrokes;
    std::string m_composition;
    // Stands in for the desktop's when there is none.
    std::string m_clipboard;
};

} // namespace engine
