#pragma once

#include <cstdint>

// Counts changes to what is seen, so that a frame which would look like the last one need not be drawn.
namespace engine::Redraw
{

namespace detail
{
inline uint64_t g_count = 1;
}

inline void Request()
{
    ++detail::g_count;
}

// Differs from an earlier reading when something has changed since.
inline uint64_t Count()
{
    return detail::g_count;
}

} // namespace engine::Redraw
