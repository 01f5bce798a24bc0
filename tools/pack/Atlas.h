#pragma once

#include "pack/Picture.h"

namespace hexleap::pack
{

// Adds the atlas pages of the pictures, folder by folder, and their index "sprites.json".
void PackAtlases(const std::vector<Picture>& pictures, const Cache& cache, FileTree& out);

} // namespace hexleap::pack
