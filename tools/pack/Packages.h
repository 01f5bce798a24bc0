#pragma once

#include "pack/Cache.h"

namespace hexleap::pack
{

// An archive of these entries, the same bytes each time.
std::string Zip(const FileTree& entries);

// The streaming folder for these assets: packages, manifest, path list and file list.
FileTree PackPackages(const std::vector<SourceFile>& assets, const Cache& cache);

} // namespace hexleap::pack
