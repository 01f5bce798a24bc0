#pragma once

#include "engine/core/Math.h"

#include <string>

struct SDL_Window;

namespace engine
{

// A window with a current OpenGL ES 3 context. When that ends, so does everything that was made in it.
class Window
{
public:
    // Throws a one-line std::runtime_error that says what is missing.
    Window(const std::string& title, int width, int height, bool unseen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Vec2 PixelSize() const;
    // Pixels to one of the units that pointer events come in.
    float Density() const;
    bool HasFocus() const;
    bool IsMinimised() const;
    void Present() const;

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace engine
