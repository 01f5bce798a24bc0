/*
 * Real window events and simulated ones share one queue of SDL events. Receive and the Push
 * methods only append to it. Tick clears what belonged to the last frame, then passes events to
 * Handle up to and including the first button press or release, and leaves the rest for later
 * frames. Callers use pixels counted from the bottom and SDL uses window units counted from the
 * top, so ToWindow and MoveTo convert with the size and density from SetScreen.
 */
#include "engine/render/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{
namespace
{

constexpr float AxisUnitsPerScreenHeight = 108;
// Bounds what ToWindow converts, because casting a float beyond the range of int is undefined.
constexpr float FarthestCoordinate = 1e6f;

// Searched both ways: Handle goes from code to key, PushKey from key to the first code that fits,
// so Key::Enter is sent as SDLK_RETURN.
constexpr std::pair<SDL_Keycode, Key> KeyCodes[] = {
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
};

bool HasDesktop()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

SDL_Event EventOf(SDL_EventType type)
{
    SDL_Event event;
    // PushText and PushComposition copy characters without a terminator and rely on these zeroes
    // to end the text.
    SDL_zero(event);
    event.type = type;
    return event;
}

// As much of the text as one event holds, in whole characters.
std::string_view FirstChunk(std::string_view text)
{
    // One byte is kept for the terminating zero.
    constexpr size_t Capacity = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    constexpr size_t LongestCharacter = 4;
    if (text.size() <= Capacity)
        return text;
    size_t length = Capacity;
    // A UTF-8 byte of the form 10xxxxxx continues a character, so a cut before it would split one.
    // If a three-byte character starts at byte 30, the cut moves from 31 to 30. The lower bound
    // keeps malformed text from shrinking the chunk to nothing, which would leave PushText looping
    // forever.
    while (length > Capacity - LongestCharacter && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80)
        --length;
    return text.substr(0, length);
}

SDL_Point ToWindow(Vec2 position, float screenHeight, float density)
{
    const Vec2 point = Vec2(position.x, screenHeight - position.y) / density;
    const auto whole = [](float value) {
        // NaN fails the comparison as well, so it becomes -1 like anything too far out.
        return std::abs(value) < FarthestCoordinate ? static_cast<int>(std::floor(value)) : -1;
    };
    return {whole(point.x), whole(point.y)};
}

} // namespace

struct Input::Queue
{
    std::vector<SDL_Event> events;
};

Input::Input() : System(Phase::Input), m_queue(std::make_unique<Queue>()) {}

// Defined here because unique_ptr needs the complete Queue to delete it.
Input::~Input() = default;

void Input::SetScreen(Vec2 size, float density)
{
    // PointerAxes divides by the height, so it must not be 0.
    m_screenSize = glm::max(size, Vec2(1));
    m_density = density;
}

Vec2 Input::PointerAxes() const
{
    // A screen 1080 high gives the factor 0.1, so 50 pixels make 5; at 540 high the factor is 0.2
    // and 25 pixels make the same 5.
    return m_delta * (AxisUnitsPerScreenHeight / m_screenSize.y);
}

void Input::StartTextInput(const Rect& caret) const
{
    if (!HasDesktop())
        return;
    // Window y grows downwards, so the caret's top left is the origin and its bottom right gives a
    // size that is not negative.
    const SDL_Point from = ToWindow({caret.min.x, caret.max.y}, m_screenSize.y, m_density);
    const SDL_Point to = ToWindow({caret.max.x, caret.min.y}, m_screenSize.y, m_density);
    const SDL_Rect area{from.x, from.y, to.x - from.x, to.y - from.y};
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

void Input::StopTextInput()
{
    m_composition.clear();
    if (HasDesktop())
        SDL_StopTextInput();
}

std::string Input::Clipboard() const
{
    if (!HasDesktop() || !SDL_HasClipboardText())
        return m_clipboard;
    // SDL hands over ownership of this text, which must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(std::string text)
{
    if (HasDesktop())
        SDL_SetClipboardText(text.c_str());
    else
        m_clipboard = std::move(text);
}

void Input::Receive(const SDL_Event& event)
{
    m_queue->events.push_back(event);
}

bool Input::HasPendingEvents() const
{
    return !m_queue->events.empty();
}

void Input::PushMove(Vec2 position)
{
    // Whole window units lose the fraction: with height 720 and density 1, (10, 20) is sent as
    // (10, 700), and MoveTo makes it (10.5, 19.5).
    const SDL_Point point = ToWindow(position, m_screenSize.y, m_density);
    SDL_Event event = EventOf(SDL_MOUSEMOTION);
    event.motion.x = point.x;
    event.motion.y = point.y;
    Receive(event);
}

void Input::PushButton(Vec2 position, bool down, PointerButton button)
{
    const SDL_Point point = ToWindow(position, m_screenSize.y, m_density);
    SDL_Event event = EventOf(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    event.button.button = button == PointerButton::Primary ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    event.button.x = point.x;
    event.button.y = point.y;
    Receive(event);
}

void Input::PushWheel(float notches)
{
    SDL_Event event = EventOf(SDL_MOUSEWHEEL);
    event.wheel.preciseY = notches;
    Receive(event);
}

void Input::PushKey(Key key, bool control, bool shift)
{
    const auto* code = std::ranges::find(KeyCodes, key, &std::pair<SDL_Keycode, Key>::second);
    // Key::None has no code, so nothing is queued for it.
    if (code == std::end(KeyCodes))
        return;
    SDL_Event event = EventOf(SDL_KEYDOWN);
    event.key.keysym.sym = code->first;
    event.key.keysym.mod = (control ? KMOD_LCTRL : KMOD_NONE) | (shift ? KMOD_LSHIFT : KMOD_NONE);
    Receive(event);
}

void Input::PushText(std::string_view text)
{
    while (!text.empty())
    {
        SDL_Event event = EventOf(SDL_TEXTINPUT);
        // copy returns the number of bytes taken, which is at least 1 here, so the loop ends.
        text.remove_prefix(FirstChunk(text).copy(event.text.text, sizeof event.text.text));
        Receive(event);
    }
}

void Input::PushComposition(std::string_view text)
{
    // Each such event replaces the whole composition, so only the first chunk is sent, and an
    // empty text clears it.
    SDL_Event event = EventOf(SDL_TEXTEDITING);
    FirstChunk(text).copy(event.edit.text, sizeof event.edit.text);
    Receive(event);
}

void Input::Tick()
{
    // Held buttons, the position and the composition carry over; only the values of a single frame
    // are reset.
    m_delta = Vec2(0);
    m_wheel = 0;
    m_keystrokes.clear();
    for (ButtonState& button : m_buttons)
        button.down = button.up = false;

    auto& events = m_queue->events;
    auto next = events.begin();
    while (next != events.end())
    {
        const SDL_Event& event = *next++;
        Handle(event);
        // Handle overwrites the button's state, so a release taken in the same frame as its press
        // would wipe out `down`.
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
            break;
    }
    events.erase(events.begin(), next);
}

void Input::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        MoveTo(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The pointer moves first, so the click is seen where it happened.
        MoveTo(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT)
        {
            const bool held = event.type == SDL_MOUSEBUTTONDOWN;
            ButtonState& button = m_buttons[event.button.button == SDL_BUTTON_RIGHT];
            // The right side is built from the old state, so a release without a press before it
            // does not count as `up`.
            button = {.held = held, .down = held, .up = button.held && !held};
        }
        break;
    case SDL_MOUSEWHEEL:
        m_wheel += event.wheel.preciseY;
        break;
    case SDL_KEYDOWN:
        for (const auto& [code, key] : KeyCodes)
            if (code == event.key.keysym.sym)
                m_keystrokes.push_back({.key = key,
                                        .control = (event.key.keysym.mod & KMOD_CTRL) != 0,
                                        .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0});
        break;
    case SDL_TEXTINPUT:
        m_composition.clear();
        m_keystrokes.push_back({.text = event.text.text});
        break;
    case SDL_TEXTEDITING:
        m_composition = event.edit.text;
        break;
    default:
        break;
    }
}

void Input::MoveTo(int x, int y)
{
    // SDL names a whole unit; its middle stands for the pointer.
    const Vec2 middle = (Vec2(x, y) + 0.5f) * m_density;
    const Vec2 position(middle.x, m_screenSize.y - middle.y);
    // The first position is no movement; without this check it would count as a jump from the
    // initial -1.
    if (std::exchange(m_pointerSeen, true))
        m_delta += position - m_position;
    m_position = position;
}

} // namespace engine
