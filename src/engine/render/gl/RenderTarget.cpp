/*
 * Builds a framebuffer with 16-bit depth, and with colour in a multisampled renderbuffer or in a
 * texture, then copies it to others by blitting. The constructor binds the framebuffer before
 * attaching anything, since attachments go to the bound one, and leaves it bound. The copies
 * differ in rectangle, buffers and filter, and share Blit, which leaves the destination bound for
 * the next draw.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/gl/TextureStore.h"

#include <GLES2/gl2ext.h>

#include <string_view>

namespace engine
{
namespace
{

// Every OpenGL ES 3 has this many.
constexpr GLsizei Samples = 4;

bool HasBlueFirst()
{
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
}

GLuint CreateBlueFirst(glm::ivec2 size)
{
    const GLuint name = TextureStore::CreateEmpty(false);
    // The extension wants the same unsized format on both sides. The texture must still be bound
    // from its creation.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    return name;
}

} // namespace

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind) : m_size(size)
{
    const bool multisampled = kind == Kind::Multisampled;
    glGenFramebuffers(1, &m_framebuffer);
    Bind();
    m_depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, multisampled ? Samples : 0);
    if (multisampled)
        m_color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, Samples);
    else
    {
        m_texture = kind == Kind::LikeWindow && HasBlueFirst() ? CreateBlueFirst(size)
                                                               : TextureStore::Create(GL_RGBA8, size, 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
}

RenderTarget::~RenderTarget()
{
    // Names that a kind does not use are zero, which OpenGL ignores when deleting.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
}

GLuint RenderTarget::Attach(GLenum attachment, GLenum format, GLsizei samples) const
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples make an ordinary renderbuffer, so one call serves all kinds.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_size.x, m_size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
}

void RenderTarget::CopyTo(const RenderTarget* destination, GLbitfield buffers) const
{
    // OpenGL copies depth only with GL_NEAREST, and resolves samples only between equal
    // rectangles.
    Blit(destination ? destination->m_framebuffer : 0, {0, 0}, m_size, buffers, GL_NEAREST);
}

void RenderTarget::FlipToWindow() const
{
    // The rectangle runs from top to bottom, so the first row lands in the last.
    Blit(0, {0, m_size.y}, {m_size.x, 0}, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::ShrinkTo(const RenderTarget& destination, glm::ivec2 corner) const
{
    // At exactly half the size, the linear filter samples where four pixels meet and so averages
    // them. Depth cannot be filtered, and needs a copy of its own.
    Blit(destination.m_framebuffer, corner, corner + m_size / 2, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    Blit(destination.m_framebuffer, corner, corner + m_size / 2, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::Blit(GLuint destination, glm::ivec2 from, glm::ivec2 to, GLbitfield buffers, GLenum filter) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, from.x, from.y, to.x, to.y, buffers, filter);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

} // namespace engine
