/*
 * Opens zip archives and hands out the assets decoded from their entries. Load in the header
 * passes a type's decoder to LoadCached, which looks in the map of loaded assets and otherwise has
 * ReadEntry unpack the bytes. The map shares ownership of the assets, so they stay at least as
 * long as the package.
 */
#include "engine/io/Package.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"

#include <zip.h>

#include <array>
#include <stdexcept>

namespace engine
{

std::shared_ptr<Package> Package::Open(const std::filesystem::path& file, uint64_t offset)
{
    constexpr zip_int64_t ToTheEnd = -1;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(file.c_str(), offset, ToTheEnd, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    std::shared_ptr<Package> package(archive ? new Package(archive, file.filename().string()) : nullptr);
    // The archive owns the source once it is open; after a failure the source is still ours to
    // free.
    if (!archive)
        zip_source_free(source);

    // A file that ends at the offset passes for an archive without entries.
    if (!archive || zip_get_num_entries(archive, 0) == 0)
    {
        Console::Error(Format("Cannot open the package {0}: {1}", file.string(),
                              archive ? "it is empty" : zip_error_strerror(&error)));
        package.reset();
    }
    // Last, because the message logged above belongs to the error.
    zip_error_fini(&error);
    return package;
}

RoutineHandle Package::OpenAsync(const Tracked& owner, std::filesystem::path file, uint64_t offset, Opened opened)
{
    // Opening reads only the table of contents, which is not worth a thread.
    auto open = [file = std::move(file), offset, opened = std::move(opened)] { opened(Open(file, offset)); };
    // Even a wait of zero seconds lasts until the next frame, so the callback does not run inside
    // this call.
    return StartRoutine(owner, CallAfter(0, std::move(open)));
}

Package::~Package()
{
    // Closes the archive without writing anything back.
    zip_discard(m_archive);
}

AssetPtr<Asset> Package::LoadCached(std::type_index type, const std::string& name, Decoder decode)
{
    // The type is part of the key, so one entry can be loaded as two types and the cast in Load
    // fits. A failed load leaves the slot empty, and the next call tries again.
    AssetPtr<Asset>& asset = m_loaded[{type, name}];
    if (!asset && zip_name_locate(m_archive, name.c_str(), 0) >= 0)
    {
        const std::string place = m_fileName + "/" + name;
        Console::Guard("Loading " + place, [&] { asset = decode(ReadEntry(name), place); });
    }
    return asset;
}

std::string Package::ReadEntry(const std::string& name) const
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(m_archive, name.c_str(), 0), zip_fclose);
    if (!entry)
        throw std::runtime_error(zip_strerror(m_archive));

    // To the very end, where the checksum is tested, and without trusting the size that the entry claims.
    std::string bytes;
    // Holds 65,536 bytes: an entry of 150,000 takes at least three reads, and one more that
    // returns 0 ends the loop.
    std::array<char, 1 << 16> block;
    while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size()))
    {
        if (count < 0)
            throw std::runtime_error(zip_file_strerror(entry.get()));
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

} // namespace engine
