/*
 * Opens an SDL window with an OpenGL ES 3 context, shown or hidden, and reports its size, density
 * and state. The constructor starts video, turns down a driver that shows nothing if the window
 * should be seen, sets the context's attributes, and only then creates window and context, since
 * SDL reads the attributes at that point. Once video runs, failures go through Fail, because a
 * constructor that throws gets no destructor call to clean up.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace engine
{
namespace
{

constexpr int SmallestWidth = 640;
constexpr int SmallestHeight = 360;

bool StartVideo(bool unseen)
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Whoever steps an unseen window by hand does not look for a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, unseen ? "1" : "0");
    // The override beats an SDL_VIDEODRIVER in the environment, while the plain hint further down
    // yields to one.
    if (unseen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen"); // Wayland cannot work, and would say so itself
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The driver has been picked by now, so the hint goes back to what the environment says.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return started;
}

// Without a display SDL falls back on a driver that shows nothing.
bool FellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    // A driver that was asked for by name is no fallback: "dummy" passes if SDL_VIDEODRIVER says
    // so, and is refused if SDL came to it by itself.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(chosen && driver == chosen);
}

} // namespace

Window::Window(const std::string& title, int width, int height, bool unseen)
{
    if (!StartVideo(unseen))
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    if (!unseen && FellBackToNoDisplay())
        Fail("there is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The 3D scene is drawn elsewhere and copied in.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = unseen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | flags);
    // Without a window the context stays null too, so one test covers both failures.
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context)
        Fail(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());

    // The minimum never exceeds the size asked for: 1280 by 720 gets 640 by 360, but 320 by 200
    // keeps 320 by 200.
    SDL_SetWindowMinimumSize(m_window, std::min(width, SmallestWidth), std::min(height, SmallestHeight));
    SDL_GL_SetSwapInterval(unseen ? 0 : 1);
    SDL_StopTextInput();
}

Window::~Window()
{
    Close();
}

void Window::Fail(const std::string& problem)
{
    Close();
    throw std::runtime_error(problem);
}

// The context goes before its window, and either may be missing after a failed start. The pointers
// are not cleared, so this must run only once.
void Window::Close()
{
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    // A side is never less than 1, so that callers can divide by it.
    return {std::max(1, width), std::max(1, height)};
}

float Window::Density() const
{
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    // A window 800 units wide with 1600 pixels across gives 2.
    return PixelSize().x / static_cast<float>(std::max(1, width));
}

bool Window::HasFocus() const
{
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

bool Window::IsMinimised() const
{
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() const
{
    SDL_GL_SwapWindow(m_window);
}

} // namespace engine
