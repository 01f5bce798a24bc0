#pragma once

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// A picture for the renderer to draw from. Rows run from the top, and so does v. It needs no window.
class Texture
{
public:
    // Coverage, one byte to a pixel and clear at first, that draws in the colour of its quad: a glyph atlas.
    Texture(int width, int height);
    // A built-in premultiplied NAME.png, decoded only when it is first drawn. Throws when it is none. Small screens
    // draw the NAME.half.png beside it.
    explicit Texture(std::string file);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Starts decoding a picture on another thread, for when it is first drawn on a screen of about this height.
    void DecodeAhead(int screenHeight) const;

    // Replaces a block of coverage, which must lie inside. `pitch` is the distance between its rows, in bytes.
    void Write(int x, int y, int width, int height, const uint8_t* coverage, int pitch);
    void Clear();

private:
    friend class TextureStore;

    static bool IsHalvedOn(int screenHeight);

    void MarkRows(int from, int to);
    std::vector<Pixels> TakeLevels(bool halved) const;
    std::string Read(bool halved) const;

    int m_width = 0;
    int m_height = 0;
    std::string m_file;
    std::vector<uint8_t> m_coverage;
    mutable std::future<std::vector<Pixels>> m_ahead;
    mutable bool m_aheadIsHalved = false;
    // The rows that the renderer has not seen yet.
    mutable int m_staleFrom = 0;
    mutable int m_staleTo = 0;
    // The renderer knows a texture by this, and drops its copy when it expires.
    std::shared_ptr<const char> m_identity = std::make_shared<char>();
};

} // namespace engine
