#pragma once

#include "pack/Disk.h"

#include <functional>

namespace hexleap::pack
{

// In lower-case hexadecimal.
std::string Md5(std::string_view bytes);

// Keeps what is slow to make under a digest of what it was made from. Several packers may share one folder.
class Cache
{
public:
    explicit Cache(fs::path folder) : m_folder(std::move(folder)) {}

    // `kind` carries a revision ("clip-1"), to be raised whenever the same input starts to give other bytes.
    std::string Get(std::string_view kind, std::string_view input, const std::function<std::string()>& make) const;

private:
    fs::path m_folder;
};

} // namespace hexleap::pack
