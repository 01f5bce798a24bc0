#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace engine
{

// A large file, of which only the parts that are read come into memory.
class MappedFile
{
public:
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // Empty when the file cannot be read.
    std::span<const uint8_t> Bytes() const { return m_bytes; }
    // Lets go of the parts read so far. They come back when they are read again.
    void ReleasePages() const;

private:
    std::span<uint8_t> m_bytes;
};

} // namespace engine
