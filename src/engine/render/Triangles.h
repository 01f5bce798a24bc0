#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rgba8.h"

#include <cstdint>
#include <span>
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

    // For an `eye`: both sides of everything are wanted.
    static constexpr Vec4 Everywhere{0};

    void Clear();
    uint32_t VertexCount() const { return static_cast<uint32_t>(vertices.size()); }
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    // Lights the mesh where `toWorld` puts it, then takes it on through `view`. `sun` points at the sun. Facets that
    // face away from `eye`, a point or direction in the world, are left out.
    void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Mat4& view, Color tint, Vec3 sun, Vec4 eye);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

private:
    // Adds the indices of the facets that `viewer` sees, and returns the vertices of the mesh that must follow.
    std::span<const uint32_t> AddFacets(const Mesh& mesh, Vec4 viewer, bool mirrored);

    // For each vertex of the mesh that is being added, its place in `vertices`.
    std::vector<uint32_t> m_places;
    std::vector<uint32_t> m_used;
};

} // namespace engine
