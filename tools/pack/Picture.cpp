/*
 * Finds out a sprite's size, border and scale by searching the text of an SVG file's root element,
 * and makes its pixels when asked. The constructor does all checks of the attributes, so a mistake
 * shows before any drawing. Rasterise runs an external converter through the cache, decodes the
 * PNG and premultiplies it. The digest that serves as key also covers the files that the picture
 * links to, so a change in one of them leads to a new raster.
 */
#include "pack/Picture.h"

#include "pack/Work.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <stb/stb_image.h>

namespace hexleap::pack
{

namespace
{
constexpr double DefaultScale = 1.5;
constexpr int MaxPixels = 4080; // with its padding, a side still fits a 4096 texture
constexpr int Channels = 4;

// The values of all attributes of that name, with or without a namespace prefix.
std::vector<std::string> Attributes(std::string_view text, const std::string& name)
{
    std::vector<std::string> values;
    const std::string lead = name + "=";
    // The search starts at 1 because the character before a match decides whether it counts. For
    // "href", a colon lets "xlink:href" through, while for "width" the hyphen keeps "stroke-width"
    // out.
    for (size_t at = text.find(lead, 1); at != text.npos; at = text.find(lead, at + 1))
    {
        const size_t quote = at + lead.size();
        // The value ends at the same kind of quote that opened it. Without a closing one it runs
        // to the end of the text.
        if (quote < text.size() && std::string_view(" \t\r\n:").find(text[at - 1]) != text.npos)
            values.emplace_back(text.substr(quote + 1, text.find(text[quote], quote + 1) - quote - 1));
    }
    return values;
}

template <size_t Count>
std::optional<std::array<double, Count>> Numbers(const SourceFile& source, const std::string& attribute)
{
    const std::string_view text = source.bytes;
    // Without a root element the searched text is empty, so each attribute counts as absent and
    // the constructor reports the missing size.
    const size_t root = std::min(text.find("<svg"), text.size());
    const auto values = Attributes(text.substr(root, text.find('>', root) - root), attribute);
    if (values.empty())
        return std::nullopt;
    std::istringstream stream(values[0]);
    std::array<double, Count> numbers{};
    // An absent attribute gives no value, but one that is there must be right: "24" and "24px"
    // pass, while "50%", a negative number or too few numbers throw.
    const bool read = std::ranges::all_of(numbers, [&](double& number) { return stream >> number && number >= 0; });
    std::string unit;
    if (!read || (stream >> unit && unit != "px"))
        throw FileError(source.file, "the root's " + attribute + " must be " + std::to_string(Count) + " number(s)");
    return numbers;
}

std::string DigestWithReferences(const SourceFile& source)
{
    std::string input = source.bytes;
    for (const std::string& link : Attributes(source.bytes, "href"))
    {
        // Both kinds have their content in this file, so the digest covers them already.
        if (link.starts_with('#') || link.starts_with("data:"))
            continue;
        // Only the part before the fragment names a file: "icons.svg#star" reads "icons.svg".
        const fs::path file = source.file.parent_path() / link.substr(0, link.find('#'));
        // The rasteriser would leave these out without a word.
        if (link.find("..") != link.npos || !fs::is_regular_file(file))
            throw FileError(source.file, "\"" + link + "\" is not a file in or below this folder");
        input += ReadBytes(file);
    }
    return Md5(input);
}
} // namespace

Picture::Picture(const SourceFile& source)
    : name(source.AssetPath()), digest(DigestWithReferences(source)), m_file(fs::absolute(source.file))
{
    if (source.bytes.find("<feDropShadow") != std::string::npos)
        throw FileError(source.file, "feDropShadow is not drawn; use feGaussianBlur and feOffset");
    const auto width = Numbers<1>(source, "width");
    const auto height = Numbers<1>(source, "height");
    if (!width || !height)
        throw FileError(source.file, "the root <svg> needs a width and a height");
    size = {width->front(), height->front()};

    border = Numbers<4>(source, "data-border").value_or(border);
    // The first and third numbers are measured across the width, the second and fourth across the
    // height. On a 40 by 20 picture, "10 5 10 5" leaves a middle of 20 by 10.
    if (border[0] + border[2] > size[0] || border[1] + border[3] > size[1])
        throw FileError(source.file, "data-border is larger than the picture");

    const double scale = Numbers<1>(source, "data-scale").value_or(std::array{DefaultScale}).front();
    const auto toPixels = [&](double units) {
        // Rounds up, so a side of 33 at the default scale of 1.5 becomes 50 pixels, not 49. A side
        // of 0 is refused by the lower bound.
        const double pixels = std::ceil(units * scale);
        if (pixels < 1 || pixels > MaxPixels)
            throw FileError(source.file, "a side times data-scale must be 1 to " + std::to_string(MaxPixels));
        return static_cast<int>(pixels);
    };
    pixelWidth = toPixels(size[0]);
    pixelHeight = toPixels(size[1]);
}

std::vector<uint32_t> Picture::Rasterise(const Cache& cache) const
{
    // The key leaves out the pixel size, which follows from the file's text and DefaultScale. If
    // that constant or the rounding changes, the kind needs a new revision, or old rasters would
    // fail the size check below.
    const std::string png = cache.Get("raster-1", digest, [this] {
        try
        {
            return RunProgram(
                {"rsvg-convert", "-w", std::to_string(pixelWidth), "-h", std::to_string(pixelHeight), m_file.string()});
        }
        catch (const std::exception& error)
        {
            throw FileError(m_file, error.what());
        }
    });

    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, nullptr, Channels),
        stbi_image_free);
    if (!decoded || width != pixelWidth || height != pixelHeight)
        throw FileError(m_file, "was not rasterised at the size asked for");

    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    auto* out = reinterpret_cast<uint8_t*>(pixels.data());
    const stbi_uc* in = decoded.get();
    for (size_t at = 0; at < pixels.size() * Channels; at += Channels)
    {
        const int alpha = out[at + 3] = in[at + 3];
        // Adding 127 rounds to the nearest value: a colour of 3 at alpha 128 gives 511 / 255 = 2,
        // where plain division would give 1. Full alpha leaves a colour as it is.
        for (size_t colour = at; colour < at + 3; ++colour)
            out[colour] = static_cast<uint8_t>((in[colour] * alpha + 127) / 255);
    }
    return pixels;
}

} // namespace hexleap::pack
