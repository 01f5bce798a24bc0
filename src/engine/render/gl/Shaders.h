#pragma once

#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

namespace engine
{

// The renderer's programs.
class Shaders
{
public:
    enum class Kind
    {
        Color,
        // Leaves an alpha of 0, by which EdgeFilter knows where to work.
        MarkedColor,
        EdgeFilter,
        // Only for a QuadBatch.
        TexturedQuad,
        Count
    };

    // Throws when one is refused.
    Shaders();

    void Use(Kind kind, const Mat4& view) const;

private:
    struct Program
    {
        GLuint name = 0;
        GLint view = -1;
    };

    std::array<Program, static_cast<size_t>(Kind::Count)> m_programs;
};

} // namespace engine
