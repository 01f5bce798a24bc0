/*
 * Hands out layer numbers by position in a shared list of names, which only grows, so a number
 * never changes.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Service.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::Layer
{
namespace
{

constexpr size_t MaxLayers = 32;

struct LayerNames
{
    // Their order must match the constants Default and UI.
    std::vector<std::string> names{"Default", "UI"};
};

} // namespace

int Named(std::string_view name)
{
    auto& names = Service<LayerNames>().names;
    const auto layer = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the list's length as its index, so this is reached only when 32 names
    // exist and none matches.
    if (layer == MaxLayers)
        throw std::length_error("too many layers");
    if (layer == names.size())
        names.emplace_back(name);
    return static_cast<int>(layer);
}

} // namespace engine::Layer
