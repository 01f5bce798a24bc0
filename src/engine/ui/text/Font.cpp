/*
 * Finds the regular and bold font files through fontconfig, opens them from mapped memory with
 * FreeType, and turns characters into glyphs and glyphs into coverage bitmaps. The search may run
 * ahead on another thread, with its future kept in a service until the constructor collects it.
 * Find and Rasterise then share the library, the stroker and the faces without a lock, so calls on
 * one Font must not overlap.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Service.h"
#include "engine/io/MappedFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <future>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine
{
namespace
{
constexpr const char* Family = "Noto Sans CJK SC";
constexpr const char* Advice = "the font \"Noto Sans CJK SC\" is missing: install the package fonts-noto-cjk";

// Names the release function in the type, so the owning pointer needs no stored deleter.
template <auto Release>
struct ReleaseWith
{
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, ReleaseWith<Release>>;

struct FontFile
{
    std::string path;
    int faceIndex = 0;
};

// Lists instead of matching: a match would hand back some other family when ours is absent.
std::optional<FontFile> Locate(FcConfig* config, int weight)
{
    const Owned<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, Family, FC_WEIGHT, FcTypeInteger, weight, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, wanted.get(), fields.get()));
    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        return std::nullopt;
    // The path belongs to the pattern, so it is copied before `found` frees it.
    FontFile file{reinterpret_cast<const char*>(path)};
    // One file can hold several faces. Without an index in the pattern, 0 stands.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.faceIndex);
    return file;
}

struct FontFiles
{
    std::optional<FontFile> regular;
    std::optional<FontFile> bold;
};

FontFiles LocateBoth()
{
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    if (!config)
        return {};
    return {Locate(config.get(), FC_WEIGHT_REGULAR), Locate(config.get(), FC_WEIGHT_BOLD)};
}

struct Search
{
    std::future<FontFiles> files;
};

FT_F26Dot6 ToFixed(float pixels)
{
    // FreeType counts in 64ths of a pixel: 12.25 becomes 784.
    return std::lround(pixels * 64);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& source)
{
    GlyphBitmap copy{int(source.bitmap.width), int(source.bitmap.rows), source.left, source.top, {}};
    copy.pixels.resize(std::size_t(copy.width) * std::size_t(copy.height));
    // Source rows may be padded, the copy's are not. With a width of 5 and a pitch of 8, row 2 is
    // read from 16 and written to 10.
    for (std::ptrdiff_t row = 0; row < copy.height; ++row)
        std::copy_n(source.bitmap.buffer + row * source.bitmap.pitch, copy.width,
                    copy.pixels.begin() + row * copy.width);
    return copy;
}
} // namespace

struct Font::Faces
{
    // A list never moves its elements when the second file is added.
    std::list<MappedFile> files; // first, to outlast the library
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    // Declared after the library, so it is released before it.
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    std::array<FT_Face, 2> byWeight{}; // the library frees them
    std::array<std::unordered_map<char32_t, Glyph>, 2> known;

    FT_Face Open(const std::optional<FontFile>& file)
    {
        if (!file)
            return nullptr;
        const auto bytes = files.emplace_back(file->path).Bytes();
        FT_Face face = nullptr;
        const FT_Error error =
            FT_New_Memory_Face(library.get(), bytes.data(), std::ssize(bytes), file->faceIndex, &face);
        return error == 0 ? face : nullptr;
    }
};

void Font::LocateAhead()
{
    // Replacing a future from std::async waits for its search to end, so a second call can block.
    Service<Search>().files = std::async(std::launch::async, LocateBoth);
}

Font::Font() : m_faces(std::make_unique<Faces>())
{
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0)
        throw std::runtime_error("FreeType could not be started");
    m_faces->library.reset(library);
    m_faces->stroker.reset(stroker);

    std::future<FontFiles>& ahead = Service<Search>().files;
    // Waits if the search is still running. Taking the result empties the future, so a later Font
    // searches for itself.
    const FontFiles files = ahead.valid() ? ahead.get() : LocateBoth();
    FT_Face regular = m_faces->Open(files.regular);
    if (!regular)
        throw std::runtime_error(Advice);
    FT_Face bold = m_faces->Open(files.bold);
    // Bold is optional: without it, bold text uses the regular face.
    m_faces->byWeight = {regular, bold ? bold : regular};
}

Font::~Font() = default;

Glyph Font::Find(char32_t code, bool bold)
{
    // A character is looked up in the font once per weight, and known from then on.
    const auto [entry, isNew] = m_faces->known[bold].try_emplace(code);
    if (isNew)
    {
        // Index 0, which a character that the font lacks gets, is a crossed box.
        FT_Face face = m_faces->byWeight[bold];
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 500 of 1000 to the em gives 0.5, good for every
        // size.
        entry->second = {std::uint16_t(index), bold, float(advance) / float(face->units_per_EM)};
    }
    return entry->second;
}

GlyphBitmap Font::Rasterise(Glyph glyph, float pixelSize, float outline)
{
    FT_Face face = m_faces->byWeight[glyph.bold];
    FT_Glyph shape = nullptr;
    // The face keeps the last size it was given, so it is set on every call. With no resolution
    // given, FreeType takes 72 per inch, which makes a point a pixel. Embedded bitmaps are refused
    // because the stroker needs an outline.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    // The system brings in far more of a font than the glyph that was read.
    for (const MappedFile& file : m_faces->files)
        file.ReleasePages();

    if (outline > 0)
    {
        FT_Stroker stroker = m_faces->stroker.get();
        FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only, so an outline of 2 widens the shape by 4 in all. The final
        // true frees the shape that is replaced.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    }
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Owned only now, because both the stroker and the conversion may free the old shape and put
    // another in its place.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
    return rendered ? CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}
} // namespace engine
