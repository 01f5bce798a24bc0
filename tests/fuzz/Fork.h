#pragma once

#include <functional>

namespace hexleap::fuzz
{

// Does the work in a copy of this process, which must run no thread of the client's, and takes over the coverage that
// it reached. So every input meets the very same client, and none pays for its start. A finding there ends both.
void InForkedCopy(const std::function<void()>& work);

} // namespace hexleap::fuzz
