#pragma once

#include "pack/Cache.h"

#include <array>

namespace hexleap::pack
{

// An SVG file and what its root element says of the sprite that it becomes.
class Picture
{
public:
    explicit Picture(const SourceFile& source);

    // Premultiplied RGBA, rows from the top.
    std::vector<uint32_t> Rasterise(const Cache& cache) const;

    std::string name;
    std::string digest; // of the file and the files it refers to
    std::array<double, 2> size{};
    std::array<double, 4> border{};
    int pixelWidth = 0;
    int pixelHeight = 0;

private:
    fs::path m_file;
};

} // namespace hexleap::pack
