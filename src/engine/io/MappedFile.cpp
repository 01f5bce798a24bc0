/*
 * Maps a whole file read-only for the lifetime of the object.
 */
#include "engine/io/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine
{

MappedFile::MappedFile(const std::filesystem::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const auto size = static_cast<size_t>(lseek(descriptor, 0, SEEK_END));
    // A size of zero, or the huge one that a failed lseek gives, makes mmap fail and leaves the
    // span empty. The mapping outlives the descriptor closed below.
    if (void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0); start != MAP_FAILED)
        m_bytes = {static_cast<uint8_t*>(start), size};
    close(descriptor);
}

MappedFile::~MappedFile()
{
    if (!m_bytes.empty())
        munmap(m_bytes.data(), m_bytes.size());
}

void MappedFile::ReleasePages() const
{
    madvise(m_bytes.data(), m_bytes.size(), MADV_DONTNEED);
}

} // namespace engine
