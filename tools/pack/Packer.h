#pragma once

#include "pack/Cache.h"

namespace hexleap::pack
{

// Turns `assets`/builtin and `assets`/packaged into `data`/builtin and `data`/streaming.
// Throws at a mistake in an asset, before anything in `data` has changed.
void Pack(const fs::path& assets, const fs::path& data, const Cache& cache);

} // namespace hexleap::pack
