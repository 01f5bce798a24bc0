/*
 * Groups assets into zip archives in memory, puts a header before each, and describes them in a
 * path list, a manifest and a file list. PackPackages first sorts the assets into packages, then
 * zips these through the cache, and makes the file list last, because it holds digests and sizes
 * of the finished bytes. Equal input must give equal archives, so entries go in by sorted name and
 * with a fixed date.
 */
#include "pack/Packages.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <zip.h>
#include <zlib.h>

namespace hexleap::pack
{

namespace
{
const std::string PlatformFolder = "Android/";
const std::string PackageFolder = PlatformFolder + "ABResource/";
// The game skips these 16 bytes.
const std::string PackageHeader = "HEXLEAP PACKAGE\n";

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes)
{
    // Without a set date an entry would carry the current time, and the archive would differ from
    // run to run.
    constexpr zip_uint16_t FixedDate = 1 << 5 | 1; // the first day that a zip can name
    // The library neither copies nor frees these bytes, and reads them only when the archive is
    // closed. They must live until then, which the entries given to Zip do.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (added < 0)
    {
        // The archive takes over the source only when adding succeeds, so after a failure it is
        // freed here.
        zip_source_free(source);
        return false;
    }
    // Sound barely shrinks, and inflating a tune would cost the game a frame or two.
    const zip_int32_t method = bytes.starts_with("RIFF") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    const auto index = static_cast<zip_uint64_t>(added);
    return zip_set_file_compression(archive, index, method, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, FixedDate, 0) == 0;
}

std::string CachedZip(const FileTree& entries, const Cache& cache)
{
    // Names and digests stand for the whole contents, so renaming an entry makes a new archive
    // just as changing its bytes does.
    std::string contents;
    for (const auto& [name, bytes] : entries)
        contents += name + '\n' + Md5(bytes);
    return cache.Get("zip-1", contents, [&] { return Zip(entries); });
}

// A folder is a package. A scene is released on its own, so it is a package too.
std::string PackageName(const SourceFile& asset)
{
    const std::string folder = asset.relative.parent_path().string();
    // "UI/Login/Back.json" goes into "ui_login", "Scenes/Main.json" into "scenes_main", and
    // "Config.json" at the top into "config".
    std::string name = folder.empty() || folder == "Scenes" ? asset.AssetPath() : folder;
    for (char& letter : name)
        letter = letter == '/' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

std::string FileListLine(const std::string& path, const std::string& bytes)
{
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return path + ' ' + fs::path(path).stem().string() + ' ' + Md5(bytes) + ' ' + std::to_string(checksum) + ' ' +
           std::to_string(bytes.size()) + '\n';
}
} // namespace

std::string Zip(const FileTree& entries)
{
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        throw std::runtime_error("cannot start a package");
    // The archive owns one reference to the buffer and drops it on closing. This second one lets
    // the buffer be read afterwards and is released by the pointer above. It is taken only now
    // because a failed opening would not have used up the first.
    zip_source_keep(buffer.get());
    const auto add = [&](const auto& entry) { return AddEntry(archive, entry.first, entry.second); };
    // Compression happens in zip_close, so errors in the data show only there. After a failed
    // close the archive is still open and must be discarded, but not before its message is copied,
    // which goes with it.
    if (!std::ranges::all_of(entries, add) || zip_close(archive) != 0)
    {
        const std::string problem = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write a package: " + problem);
    }

    zip_stat_t written;
    zip_source_stat(buffer.get(), &written);
    std::string bytes(written.size, '\0');
    if (zip_source_open(buffer.get()) != 0 || zip_source_read(buffer.get(), bytes.data(), bytes.size()) < 0)
        throw std::runtime_error("cannot read a package back");
    return bytes;
}

FileTree PackPackages(const std::vector<SourceFile>& assets, const Cache& cache)
{
    std::map<std::string, FileTree> packages;
    std::string pathList;
    for (const SourceFile& asset : assets)
    {
        const std::string path = asset.AssetPath();
        const std::string package = PackageName(asset);
        const std::string name = asset.relative.stem().string();
        if (path.find_first_of(" \t\r\n\\") != path.npos || path.find("..") != path.npos)
            throw FileError(asset.file, "the path list cannot hold a name with spaces, a backslash or \"..\"");
        // Entries lose their extension, so "Back.json" and "Back.wav" in one folder clash. So do
        // equal names in "UI/Login" and "UI_Login", which give the same package.
        if (!packages[package + ".ab"].emplace(name, asset.bytes).second)
            throw FileError(asset.file, "another asset of its package has the same name");
        // One line per asset, as in "Scenes/Main scenes_main Main": the path, its package and its
        // name in there.
        pathList.append(path).append(" ").append(package).append(" ").append(name).append("\n");
    }

    FileTree files = {{"pathlist.txt", pathList}};
    nlohmann::json manifest = nlohmann::json::object();
    for (const auto& [package, entries] : packages)
    {
        files[package] = PackageHeader + CachedZip(entries, cache);
        // Packaged assets refer only to built-in ones, so no package of ours needs another.
        manifest[package] = nlohmann::json::array();
    }
    files["ABResource"] = Zip({{"AssetBundleManifest", manifest.dump()}});

    FileTree streaming;
    // A reference into a map stays valid while other entries are added, so the loop can fill both.
    std::string& fileList = streaming[PlatformFolder + "filelist.txt"];
    for (auto& [path, bytes] : files)
    {
        // The line must be made before the next statement moves the bytes away.
        fileList += FileListLine(path, bytes);
        streaming[PackageFolder + path] = std::move(bytes);
    }
    return streaming;
}

} // namespace hexleap::pack
