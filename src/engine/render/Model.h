#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Coloured convex facets. Seen from their front, the corners run clockwise.
struct Mesh
{
    struct Vertex
    {
        Vec3 position{0};
        // Zero where light has no effect.
        Vec3 normal{0};
        Color color;

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    struct Facet
    {
        uint32_t first = 0;
        uint32_t count = 0;
        // Its product with a point in front of the facet is positive.
        Vec4 plane{0};
    };

    std::span<const uint32_t> Corners(const Facet& facet) const { return {corners.data() + facet.first, facet.count}; }

    std::vector<Vertex> vertices;
    // Places in `vertices`, which the facets of a smooth shape share.
    std::vector<uint32_t> corners;
    std::vector<Facet> facets;
};

// A few coloured primitives, merged.
struct Model : Asset
{
    static constexpr std::string_view Extension = ".json";
    static AssetPtr<Model> Decode(std::string bytes, std::string_view fileName);
    // From a list of shapes. Equal lists share one model.
    static AssetPtr<Model> FromShapes(const Data& shapes);

    Mesh solid;
    // Drawn after all that is solid, in the order written, and from both sides.
    Mesh translucent;
};

} // namespace engine
