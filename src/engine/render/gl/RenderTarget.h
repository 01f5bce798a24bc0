#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

namespace engine
{

// A picture with depth, off the screen.
class RenderTarget
{
public:
    RenderTarget(glm::ivec2 size, bool multisampled);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    glm::ivec2 Size() const { return m_size; }
    void Bind() const;
    // Zero for a multisampled one.
    GLuint ColorTexture() const { return m_texture; }
    // Null stands for the window. The destination is left bound.
    void CopyTo(const RenderTarget* destination, GLbitfield buffers) const;
    // Copies the lowest `rows` to the destination's, from `firstRow` up.
    void CopyRowsTo(const RenderTarget* destination, GLbitfield buffers, int rows, int firstRow) const;

private:
    GLuint Attach(GLenum attachment, GLenum format, GLsizei samples) const;

    glm::ivec2 m_size;
    GLuint m_framebuffer = 0;
    GLuint m_texture = 0;
    GLuint m_color = 0;
    GLuint m_depth = 0;
};

} // namespace engine
