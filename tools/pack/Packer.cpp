/*
 * Turns the asset folders into two file trees in memory and writes them out only when both are
 * complete. Each source is first prepared, in parallel: recipes become sound clips and JSON is
 * checked. Built-in pictures then go into atlases and other built-in files are copied, while
 * packaged assets go into archives.
 */
#include "pack/Packer.h"

#include "pack/Atlas.h"
#include "pack/Packages.h"
#include "pack/Synthesiser.h"
#include "pack/Work.h"

#include <nlohmann/json.hpp>

namespace hexleap::pack
{

namespace
{
constexpr std::string_view RecipeEnding = ".sound.json";

// Checks a JSON file, and puts the clip in the place of a recipe.
void Prepare(SourceFile& source, const Cache& cache)
{
    const std::string path = source.relative.string();
    if (path.ends_with(RecipeEnding))
    {
        // The new bytes are assigned only after Get returns, so the key and the recipe are both
        // read from the old text.
        source.bytes = cache.Get("clip-2", source.bytes, [&] { return Synthesise(Recipe::Parse(source.bytes)); });
        // Two endings go, one after the other: "Tap.sound.json" becomes "Tap.sound", then
        // "Tap.wav".
        source.relative.replace_extension().replace_extension(".wav");
    }
    else if (path.ends_with(".json") && !nlohmann::json::accept(source.bytes))
    {
        // Parsed again only for the error, which names line and column.
        std::ignore = nlohmann::json::parse(source.bytes);
    }
}

std::vector<SourceFile> ReadPrepared(const fs::path& folder, const Cache& cache)
{
    std::vector<SourceFile> sources = ReadSources(folder);
    // Each call touches only its own source, so no lock is needed. Errors from parsing do not know
    // their file, which is added here.
    InParallel(sources.size(), [&](size_t i) {
        try
        {
            Prepare(sources[i], cache);
        }
        catch (const std::exception& error)
        {
            throw FileError(sources[i].file, error.what());
        }
    });
    return sources;
}

FileTree PackBuiltin(const std::vector<SourceFile>& sources, const Cache& cache)
{
    FileTree files;
    std::vector<Picture> pictures;
    for (const SourceFile& source : sources)
    {
        // The SVG file itself stays out of the output, which gets only its place on an atlas page.
        if (source.relative.extension() == ".svg")
            pictures.emplace_back(source);
        else
            files[source.relative.string()] = source.bytes;
    }
    PackAtlases(pictures, cache, files);
    return files;
}
} // namespace

void Pack(const fs::path& assets, const fs::path& data, const Cache& cache)
{
    if (!fs::is_directory(assets))
        throw FileError(assets, "is not a folder");
    // Mirror deletes what is not in its tree, so packing onto the assets would remove the sources.
    // The weak form resolves links and dots even where the output does not exist yet.
    if (fs::weakly_canonical(data / "builtin") == fs::weakly_canonical(assets / "builtin"))
        throw FileError(data, "the output would overwrite the assets");
    const FileTree builtin = PackBuiltin(ReadPrepared(assets / "builtin", cache), cache);
    const FileTree streaming = PackPackages(ReadPrepared(assets / "packaged", cache), cache);
    Mirror(data / "builtin", builtin);
    Mirror(data / "streaming", streaming);
}

} // namespace hexleap::pack
