// A bare unseen window that only clears and swaps. It prints the steady clock's seconds at its first frame, the median
// milliseconds of a frame, its peak memory in KiB, and the median milliseconds of a frame that also covers the window a
// few times with a blended quad.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Enough to take about as long as a frame of a match.
constexpr int Fills = 8;

void Frame(SDL_Window* window, int fills = 0)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int fill = 0; fill < fills; ++fill)
        glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
    glFinish();
}

GLuint Shader(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One triangle that covers the window, shaded with a little arithmetic for each pixel and blended over what is there.
void PrepareFills()
{
    const GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, R"(#version 300 es
        void main() { gl_Position = vec4(float(gl_VertexID % 2) * 4.0 - 1.0, float(gl_VertexID / 2) * 4.0 - 1.0, 0, 1); })"));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, R"(#version 300 es
        precision mediump float;
        out vec4 colour;
        void main() { colour = vec4(fract(gl_FragCoord.xy / 64.0), 0.5, 0.5); })"));
    glLinkProgram(program);
    glUseProgram(program);
    GLuint shape = 0;
    glGenVertexArrays(1, &shape);
    glBindVertexArray(shape);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

template <class Work>
double MedianMilliseconds(int runs, Work work)
{
    std::vector<double> times(runs);
    for (double& milliseconds : times)
    {
        const double start = Now();
        work();
        milliseconds = (Now() - start) * 1000;
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window))
    {
        std::fprintf(stderr, "hexleap-floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    Frame(window);
    const double firstFrame = Now();

    const double frame = MedianMilliseconds(600, [&] { Frame(window); });
    // Before the blended frames, which the memory figure's floor leaves out.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    PrepareFills();
    Frame(window, Fills);
    const double filled = MedianMilliseconds(100, [&] { Frame(window, Fills); });
    std::printf("%f %f %ld %f\n", firstFrame, frame, usage.ru_maxrss, filled);
}
