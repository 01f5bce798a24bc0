#include "engine/Application.h"

#include "engine/core/Console.h"
#include "engine/core/Redraw.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Font.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr int DefaultFrameRate = 60;
// After a stall the game skips ahead by no more than this many seconds.
constexpr float LongestStep = 0.25f;
// A start is a chain of steps that each wait for the next frame. This many frames are run at once, and not drawn.
constexpr int HeadStartFrames = 4;
// Blocks from this size up go back to the system when freed. Left alone, the C library raises the limit as it runs.
constexpr int LargeBlockBytes = 128 * 1024;
// The gaps between small blocks go back every so many drawn frames.
constexpr int FramesBetweenTrims = 16;

struct Conduct
{
    bool quitting = false;
    // Each handler may set the flag to veto.
    Signal<bool*> beforeQuit;
    int frameRate = DefaultFrameRate;
    bool runsInBackground = false;
};

} // namespace

Application::Application(Options options)
    : m_options(std::move(options)), m_frame(std::make_unique<FrameBuilder>()), m_world(std::make_unique<World>())
{
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    Service<Input>().SetScreen({m_options.width, m_options.height});
    if (!m_options.unseen)
    {
        Font::LocateAhead();
        OpenWindow();
    }
    // Now, so that a missing font ends the program with one line instead of failing in every text.
    Service<Font>();
}

Application::~Application() = default;

void Application::OpenWindow()
{
    if (m_window)
        return;
    for (const std::string& path : m_options.firstSprites)
        if (const auto sprite = Resources::Load<Sprite>(path))
            sprite->texture->DecodeAhead(m_options.height);
    m_window = std::make_unique<Window>(m_options.title, m_options.width, m_options.height, m_options.unseen);
    Service<Input>().SetScreen(m_window->PixelSize(), m_window->Density());
}

void Application::StartGraphics()
{
    if (m_renderer)
        return;
    OpenWindow();
    const Smoothing smoothing = m_options.smoothing;
    m_renderer = std::make_unique<Renderer>(smoothing == Smoothing::Automatic ? Renderer::IsSoftware()
                                                                              : smoothing == Smoothing::Thrifty);
}

void Application::Run()
{
    for (int frame = 0; frame < HeadStartFrames; ++frame)
        Frame(0, false);
    // Only now, so that what those frames have asked of the network is on its way while the shaders are made.
    StartGraphics();
    auto last = Clock::now();
    while (!IsQuitting())
    {
        const auto start = Clock::now();
        const float elapsed = std::chrono::duration<float>(start - std::exchange(last, start)).count();
        const int drawnBefore = m_framesDrawn;
        // A window that has never had the focus must still show something.
        if (RunsInBackground() || m_options.unseen || m_window->HasFocus() || m_framesDrawn == 0)
            Frame(m_options.fixedStep.value_or(std::min(elapsed, LongestStep)), !m_window->IsMinimised());
        else
        {
            PumpEvents();
            DrawIfChanged();
        }
        if (IsQuitting())
            return;

        // A still picture answers input at once; a moving one keeps its pace.
        const auto next = start + Clock::duration(std::chrono::seconds(1)) / TargetFrameRate();
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
        if (m_framesDrawn != drawnBefore || m_options.unseen)
            std::this_thread::sleep_until(next);
        else if (rest.count() > 0)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(rest.count()));
    }
}

void Application::Frame(float seconds, bool draw)
{
    if (m_window)
        PumpEvents();
    m_world->Step(seconds);
    if (draw)
        DrawIfChanged();
}

void Application::PumpEvents()
{
    Input& input = Service<Input>();
    SDL_Event event;
    while (SDL_PollEvent(&event))
    {
        if (event.type == SDL_QUIT)
            Quit();
        else if (event.type == SDL_WINDOWEVENT)
        {
            input.SetScreen(m_window->PixelSize(), m_window->Density());
            Redraw::Request();
        }
        else
            input.Receive(event);
    }
}

void Application::DrawIfChanged()
{
    if (Redraw::Count() == m_drawnChanges)
        return;
    Draw();
    m_window->Present();
    m_drawnChanges = Redraw::Count();
    if (++m_framesDrawn % FramesBetweenTrims == 0)
        malloc_trim(0);
}

void Application::Draw()
{
    StartGraphics();
    PrepareDrawing();
    m_renderer->Draw(*m_frame, Service<Input>().ScreenSize());
}

bool Application::Screenshot(const std::filesystem::path& file)
{
    std::string png;
    Console::Guard("A screenshot", [&] {
        Draw();
        png = m_renderer->ReadPng();
    });
    return !png.empty() && Files::Write(file, png);
}

int Application::DrawCalls() const
{
    return m_renderer ? m_renderer->DrawCalls() : 0;
}

void Application::PrepareDrawing()
{
    m_frame->Build();
}

void Application::FinishDrawing()
{
    if (m_renderer)
        Renderer::Finish();
}

void Application::Quit()
{
    if (IsQuitting())
        return;
    bool vetoed = false;
    Service<Conduct>().beforeQuit.Emit(&vetoed);
    Service<Conduct>().quitting = !vetoed;
}

bool Application::IsQuitting()
{
    return Service<Conduct>().quitting;
}

void Application::SetQuitHook(const Tracked& owner, std::function<bool()> mayQuit)
{
    Service<Conduct>().beforeQuit.Set(owner, [mayQuit = std::move(mayQuit)](bool* vetoed) { *vetoed |= !mayQuit(); });
}

int Application::TargetFrameRate()
{
    return Service<Conduct>().frameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    Service<Conduct>().frameRate = framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate;
}

bool Application::RunsInBackground()
{
    return Service<Conduct>().runsInBackground;
}

void Application::SetRunInBackground(bool run)
{
    Service<Conduct>().runsInBackground = run;
}

} // namespace engine
