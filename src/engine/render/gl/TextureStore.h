#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

// OpenGL's copies of the textures that have been drawn. Pictures that are out of sight give way to new ones.
class TextureStore
{
public:
    // A texture, left bound, that is filtered and does not repeat: without storage, and with it.
    static GLuint CreateEmpty(bool mipmapped);
    static GLuint Create(GLenum format, glm::ivec2 size, int levels);

    // Drops the copies of textures that have gone, and those that no longer suit a screen of this height.
    void BeginFrame(int screenHeight);
    void Bind(const Texture& texture);

private:
    struct Copy
    {
        std::weak_ptr<const char> identity;
        GLuint name = 0;
        // At full detail; 0 for coverage, which always stays.
        int picturePixels = 0;
        uint64_t drawnInFrame = 0;
    };

    Copy& Add(const Texture& texture);
    void MakeRoomFor(int picturePixels);
    static GLuint CreateCoverage(const Texture& texture);
    GLuint CreatePicture(const Texture& texture) const;

    std::vector<Copy> m_copies;
    uint64_t m_frame = 0;
    bool m_halved = false;
};

} // namespace engine
