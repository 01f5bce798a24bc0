#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"

#include <cstdint>
#include <vector>

namespace engine
{

struct Mesh;

// Triangles with their final colours: what one draw call shows.
struct Triangles
{
    struct Vertex
    {
        Vec4 position;
        Rgba8 color;
    };

    enum class Facets
    {
        All,
        // Only for a view that leads to clip space.
        Facing
    };

    void Clear();
    uint32_t VertexCount() const { return static_cast<uint32_t>(vertices.size()); }
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // Lights the mesh where `toWorld` puts it, then takes it on through `view`. `sun` points at the sun.
    void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Mat4& view, Color tint, Vec3 sun,
                 Facets which = Facets::All);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace engine
