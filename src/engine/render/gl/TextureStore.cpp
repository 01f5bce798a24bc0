/*
 * Uploads textures when they are first drawn and keeps the OpenGL names for later frames.
 * BeginFrame advances the frame counter and clears out stale copies; Bind then finds or adds a
 * copy, stamps it with that counter and sends changed coverage rows. MakeRoomFor reads the stamps
 * to choose which pictures to drop.
 */
#include "engine/render/gl/TextureStore.h"

#include "engine/core/Console.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

// At full detail. It is about what a match shows.
constexpr int MostPicturePixels = 6'000'000;

} // namespace

GLuint TextureStore::CreateEmpty(bool mipmapped)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

GLuint TextureStore::Create(GLenum format, glm::ivec2 size, int levels)
{
    const GLuint name = CreateEmpty(levels > 1);
    // Fixes the size and level count for good; later uploads can only fill it.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    return name;
}

void TextureStore::BeginFrame(int screenHeight)
{
    ++m_frame;
    const bool halved = Texture::IsHalvedOn(screenHeight);
    const bool detailChanged = std::exchange(m_halved, halved) != halved;
    // A change of detail drops coverage too; Bind makes it anew in full.
    std::erase_if(m_copies, [&](const Copy& copy) {
        const bool stale = detailChanged || copy.identity.expired();
        if (stale)
            glDeleteTextures(1, &copy.name);
        return stale;
    });
}

void TextureStore::Bind(const Texture& texture)
{
    // Compares identities rather than addresses, so a new texture in a dead one's memory is not
    // taken for it.
    const auto known = std::ranges::find(m_copies, texture.m_identity, [](const Copy& c) { return c.identity.lock(); });
    Copy& copy = known != m_copies.end() ? *known : Add(texture);
    copy.drawnInFrame = m_frame;
    glBindTexture(GL_TEXTURE_2D, copy.name);

    // Resetting the range sends each change once. Rows 10 to 14 mean four rows, read from byte 10
    // * width on.
    const int from = std::exchange(texture.m_staleFrom, 0);
    const int to = std::exchange(texture.m_staleTo, 0);
    if (from < to && !texture.m_coverage.empty())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, texture.m_width, to - from, GL_RED, GL_UNSIGNED_BYTE,
                        texture.m_coverage.data() + static_cast<ptrdiff_t>(from) * texture.m_width);
}

TextureStore::Copy& TextureStore::Add(const Texture& texture)
{
    if (texture.m_file.empty())
        return m_copies.emplace_back(texture.m_identity, CreateCoverage(texture));
    const int pixels = texture.m_width * texture.m_height;
    // Before the new copy is added, so that it cannot be chosen for removal itself.
    MakeRoomFor(pixels);
    return m_copies.emplace_back(texture.m_identity, CreatePicture(texture), pixels);
}

// The longest unseen go first. What this frame or the last one drew stays, even if that is too much.
void TextureStore::MakeRoomFor(int picturePixels)
{
    int total = picturePixels;
    for (const Copy& copy : m_copies)
        total += copy.picturePixels;
    // Puts the longest unseen first, so removal starts with them and stops once the total fits.
    // With 6,500,000 pixels in all, dropping an old picture of 600,000 leaves 5,900,000, and the
    // others stay.
    std::ranges::sort(m_copies, {}, &Copy::drawnInFrame);
    std::erase_if(m_copies, [&](const Copy& copy) {
        // In frame 10, copies stamped 9 or 10 stay and one stamped 8 may go.
        if (total <= MostPicturePixels || copy.picturePixels == 0 || copy.drawnInFrame + 1 >= m_frame)
            return false;
        total -= copy.picturePixels;
        glDeleteTextures(1, &copy.name);
        return true;
    });
}

GLuint TextureStore::CreateCoverage(const Texture& texture)
{
    const GLuint name = Create(GL_R8, {texture.m_width, texture.m_height}, 1);
    // A one-channel texture would read as 0, 0 and 1 in the other channels. This way all four give
    // the coverage.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    // The new storage holds nothing yet; marking every row stale lets Bind fill it.
    texture.m_staleFrom = 0;
    texture.m_staleTo = texture.m_height;
    return name;
}

GLuint TextureStore::CreatePicture(const Texture& texture) const
{
    std::vector<Pixels> levels = texture.TakeLevels(m_halved);
    if (levels.empty())
    {
        Console::Error(texture.m_file + ": the picture is damaged");
        // One transparent pixel stands in, so the picture is not drawn and the error is not logged
        // again on each Bind.
        levels.push_back({{1, 1}, {0, 0, 0, 0}});
    }

    const GLuint name = Create(GL_RGBA8, levels.front().size, static_cast<int>(levels.size()));
    for (int level = 0; const auto& [size, bytes] : levels)
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return name;
}

} // namespace engine
