/*
 * Turns a line of a file list into a record and back, with five fields in the same order both
 * ways, separated by spaces.
 */
#include "framework/resources/ResourceAb.h"

#include "engine/io/Files.h"
#include "framework/Log.h"
#include "framework/utility/Text.h"

namespace hexleap
{

std::optional<ResourceAb> ResourceAb::Parse(std::string_view line)
{
    auto fields = Utility::Split(line, ' ', Utility::EmptyParts::Drop);
    // Pads a short line with empty fields, so that the indexing below stays in range, and cuts off
    // words past the fifth.
    fields.resize(5);
    const auto checksum = Utility::ParseNumber<uint32_t>(fields[3]);
    const auto bytes = Utility::ParseNumber<int64_t>(fields[4]);
    if (!checksum || !bytes || !Files::IsSafeRelativePath(fields[0]))
    {
        Log::Error("can't parse ResourcesAB:{0}", line);
        return std::nullopt;
    }
    return ResourceAb{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *checksum, *bytes};
}

std::string ResourceAb::ToString() const
{
    return Format("{0} {1} {2} {3} {4}", shortPath, name, md5, crc32, size);
}

} // namespace hexleap
