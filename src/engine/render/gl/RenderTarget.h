#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

namespace engine
{

// A picture with depth, off the screen.
class RenderTarget
{
public:
    enum class Kind
    {
        Plain,
        Multisampled,
        // Blue first, as a software rasteriser's window is, so that copying to it needs no shader.
        LikeWindow
    };

    RenderTarget(glm::ivec2 size, Kind kind);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    glm::ivec2 Size() const { return m_size; }
    void Bind() const;
    // Zero for a multisampled one.
    GLuint ColorTexture() const { return m_texture; }
    // Null stands for the window. The destination is left bound.
    void CopyTo(const RenderTarget* destination, GLbitfield buffers) const;
    // Turns the picture over, and leaves the window bound.
    void FlipToWindow() const;
    // Copies this at half its size, averaging the colours, with its lower left at `corner`. Both sides must be even.
    void ShrinkTo(const RenderTarget& destination, glm::ivec2 corner) const;

private:
    GLuint Attach(GLenum attachment, GLenum format, GLsizei samples) const;
    void Blit(GLuint destination, glm::ivec2 from, glm::ivec2 to, GLbitfield buffers, GLenum filter) const;

    glm::ivec2 m_size;
    GLuint m_framebuffer = 0;
    GLuint m_texture = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
};

} // namespace engine
