#pragma once

#include <cstdint>
#include <string_view>

// Layers sort nodes for cameras and rays. A name gets its number, 0 to 31, when it is first used.
namespace engine::Layer
{

inline constexpr int Default = 0;
inline constexpr int UI = 1;
inline constexpr uint32_t Everything = ~0U;

int Named(std::string_view name);

constexpr uint32_t Mask(int layer)
{
    return 1U << layer;
}

} // namespace engine::Layer
