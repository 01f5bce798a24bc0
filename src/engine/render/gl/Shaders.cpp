/*
 * Compiles and links the renderer's shader programs up front, then selects one per draw. Each
 * entry of AllSources names a vertex and a fragment text, which Link turns into a program through
 * two calls of Attach. The constructor stores the program at the same index, together with the
 * place of its view uniform, so that Use needs only a Kind and a matrix. A current OpenGL context
 * is needed throughout.
 */
#include "engine/render/gl/Shaders.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine
{
namespace
{

// GLSL accepts #version only at the very start, and the raw strings below begin with a line break,
// so this goes in front of each. Fragment shaders have no default float precision, hence the
// second line.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

constexpr const char* TriangleVertex = R"(
    uniform mat4 view;
    layout(location = 0) in vec4 position;
    layout(location = 1) in vec4 color;
    out vec4 shade;
    void main()
    {
        gl_Position = view * position;
        shade = color;
    })";

// The locations must match the vertex attributes that the geometry sets up. Greyness is flat, so
// it is taken from one vertex and not interpolated.
constexpr const char* QuadVertex = R"(
    uniform mat4 view;
    layout(location = 0) in vec4 position;
    layout(location = 1) in vec4 color;
    layout(location = 2) in vec2 uv;
    layout(location = 3) in float grey;
    out vec4 shade;
    out vec2 place;
    flat out float greyness;
    void main()
    {
        gl_Position = view * position;
        shade = color;
        place = uv;
        greyness = grey;
    })";

constexpr const char* ColorFragment = R"(
    in vec4 shade;
    out vec4 result;
    void main() { result = shade; })";

// EdgeFilter discards where its four alphas sum to more than 3.9. With linear filtering, one
// marked pixel among opaque ones lowers a tap at its corner to 0.75, and the sum to 3.75 or less,
// which passes.
constexpr const char* MarkedColorFragment = R"(
    in vec4 shade;
    out vec4 result;
    void main() { result = vec4(shade.rgb, 0.0); })";

// Four taps find which way an edge runs, and two more blur along it. The mark counts as contrast, so an outline is
// found even between colours that are equally bright. The picture is upside down.
constexpr const char* EdgeFilterFragment = R"(
    uniform sampler2D picture;
    out vec4 result;
    vec4 Tap(vec2 offset)
    {
        vec2 place = (gl_FragCoord.xy + offset) / vec2(textureSize(picture, 0));
        return textureLod(picture, vec2(place.x, 1.0 - place.y), 0.0);
    }
    void main()
    {
        const vec4 Weights = vec4(0.3, 0.5, 0.2, 1.0);
        vec4 a = Tap(vec2(-0.5, -0.5)), b = Tap(vec2(0.5, -0.5)), c = Tap(vec2(-0.5, 0.5)), d = Tap(vec2(0.5, 0.5));
        float rising = dot(d - a, Weights), falling = dot(b - c, Weights);
        vec2 along = vec2(falling - rising, rising + falling);
        float contrast = length(along);
        if (contrast < 0.18 || a.a + b.a + c.a + d.a > 3.9)
            discard;
        along *= 0.45 / max(min(abs(along.x), abs(along.y)), 0.3 * contrast);
        result = vec4((Tap(along).rgb + Tap(-along).rgb) * 0.5, 1.0);
    })";

// The bias prefers the sharper of two mipmap levels.
constexpr const char* TexturedQuadFragment = R"(
    uniform sampler2D picture;
    in vec4 shade;
    in vec2 place;
    flat in float greyness;
    out vec4 result;
    void main()
    {
        vec4 color = texture(picture, place, -0.4) * shade;
        result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), greyness), color.a);
    })";

struct Sources
{
    const char* vertex;
    const char* fragment;
};

// In the order of Shaders::Kind.
constexpr Sources AllSources[] = {
    {TriangleVertex, ColorFragment},
    {TriangleVertex, MarkedColorFragment},
    {TriangleVertex, EdgeFilterFragment},
    {QuadVertex, TexturedQuadFragment},
};

// Does not ask whether compiling worked: a shader that failed makes the link fail, and Link
// reports that.
GLuint Attach(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    const char* texts[] = {Preamble, source};
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only flags the shader, which lives on until Link detaches it.
    glDeleteShader(shader);
    return shader;
}

GLuint Link(const Sources& sources)
{
    const GLuint program = glCreateProgram();
    const GLuint vertex = Attach(program, GL_VERTEX_SHADER, sources.vertex);
    const GLuint fragment = Attach(program, GL_FRAGMENT_SHADER, sources.fragment);
    glLinkProgram(program);
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
    {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("OpenGL ES 3 refuses a shader: ") + log.data());
    }
    return program;
}

} // namespace

Shaders::Shaders()
{
    // Writes one program per entry, so AllSources must be exactly as long as Kind::Count and in
    // its order.
    std::ranges::transform(AllSources, m_programs.begin(), [](const Sources& sources) {
        const GLuint name = Link(sources);
        return Program{name, glGetUniformLocation(name, "view")};
    });
    // The compiler holds megabytes.
    glReleaseShaderCompiler();
}

void Shaders::Use(Kind kind, const Mat4& view) const
{
    const Program& program = m_programs[static_cast<size_t>(kind)];
    glUseProgram(program.name);
    // Sets the uniform of the program in use, so glUseProgram has to come first. GL_FALSE because
    // the matrix already lies in memory column by column.
    glUniformMatrix4fv(program.view, 1, GL_FALSE, &view[0][0]);
}

} // namespace engine
