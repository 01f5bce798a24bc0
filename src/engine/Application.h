#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

class FrameBuilder;
class Renderer;
class Tracked;
class Window;
class World;

// One run of a program: the World, its window and the loop that drives them. Another can follow in the same process.
class Application
{
public:
    // How edges are smoothed. Automatic is Thrifty on a software rasteriser and Full elsewhere.
    enum class Smoothing
    {
        Automatic,
        Full,
        Thrifty
    };

    struct Options
    {
        std::string title;
        int width = 1280;
        int height = 720;
        // Needs no display. Nothing graphical is started before the first frame that is drawn.
        bool unseen = false;
        // Seconds that each frame of Run stands for, in place of the real time.
        std::optional<float> fixedStep;
        Smoothing smoothing = Smoothing::Automatic;
        // Sprites of the first screen. Their atlas pages are decoded while the window opens.
        std::vector<std::string> firstSprites;
    };

    // Throws a one-line std::runtime_error when there is no display or no OpenGL ES 3.
    explicit Application(Options options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Runs frames until the program quits.
    void Run();
    // One frame. With `draw`, it is drawn unless it would look like the last one.
    void Frame(float seconds, bool draw = true);
    // Writes the present picture as a PNG. A failure is logged.
    [[nodiscard]] bool Screenshot(const std::filesystem::path& file);

    // Of the last frame that was drawn.
    int DrawCalls() const;
    int FramesDrawn() const { return m_framesDrawn; }
    // For measuring: all of drawing that comes before the rasteriser; and waiting until that has finished.
    void PrepareDrawing();
    void FinishDrawing();

    // The rest belongs to the World, and so works without an Application.

    // Ends Run after this frame, unless a hook objects. Closing the window does the same.
    static void Quit();
    static bool IsQuitting();
    // Asked before quitting, for as long as its owner lives; false is a veto.
    static void SetQuitHook(const Tracked& owner, std::function<bool()> mayQuit);
    static int TargetFrameRate();
    // Zero or less restores the default of 60.
    static void SetTargetFrameRate(int framesPerSecond);
    // Whether frames go on while another window has the focus.
    static bool RunsInBackground();
    static void SetRunInBackground(bool run);

private:
    void OpenWindow();
    void StartGraphics();
    void PumpEvents();
    void DrawIfChanged();
    void Draw();

    Options m_options;
    // The World comes last, so that it ends first.
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<FrameBuilder> m_frame;
    std::unique_ptr<World> m_world;
    uint64_t m_drawnChanges = 0;
    int m_framesDrawn = 0;
};

} // namespace engine
