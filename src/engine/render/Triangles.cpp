#include "engine/render/Triangles.h"

#include "engine/render/Model.h"

#include <algorithm>

namespace engine
{
namespace
{

// On a face turned up these add up to about white.
constexpr Vec3 SunLight{0.52f, 0.46f, 0.33f};
constexpr Vec3 SkyLight{0.62f, 0.64f, 0.73f};
constexpr Vec3 GroundLight{0.44f, 0.39f, 0.50f};

Color Light(Vec3 normal, Vec3 sun)
{
    const Vec3 ambient = glm::mix(GroundLight, SkyLight, normal.y * 0.5f + 0.5f);
    const Vec3 light = ambient + SunLight * std::max(0.0f, glm::dot(normal, sun));
    return {light.r, light.g, light.b, 1};
}

} // namespace

void Triangles::Clear()
{
    vertices.clear();
    indices.clear();
}

void Triangles::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const uint32_t first = VertexCount();
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Triangles::AddMesh(const Mesh& mesh, const Mat4& toWorld, const Mat4& view, Color tint, Vec3 sun, Vec4 eye)
{
    // The cofactors turn normals as the inverse transpose does, and exist even for a mesh that is squashed flat.
    const glm::mat3 axes(toWorld);
    const bool mirrored = glm::determinant(axes) < 0;
    const glm::mat3 turnNormal =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrored ? -1.0f : 1.0f);
    const auto shade = [&](const Mesh::Vertex& vertex) {
        const Vec3 normal = turnNormal * vertex.normal;
        const float length = glm::length(normal);
        return Rgba8::From(vertex.color * tint * (length > 0 ? Light(normal * (1 / length), sun) : Color::White()));
    };
    const Mat4 transform = view * toWorld;
    const Vec4 viewer = eye == Everywhere ? eye : glm::inverse(toWorld) * eye;

    constexpr uint32_t Nowhere = UINT32_MAX;
    m_places.assign(mesh.vertices.size(), Nowhere);
    const Mesh::Vertex* shaded = nullptr;
    Rgba8 color;
    for (const Mesh::Facet& facet : mesh.facets)
    {
        if (glm::dot(facet.plane, viewer) < 0)
            continue;
        const auto corners = mesh.Corners(facet);
        for (const uint32_t corner : corners)
        {
            if (m_places[corner] != Nowhere)
                continue;
            const Mesh::Vertex& source = mesh.vertices[corner];
            // The corners of a flat facet are all alike.
            if (!shaded || source.normal != shaded->normal || source.color != shaded->color)
                color = shade(source);
            shaded = &source;
            m_places[corner] = VertexCount();
            const Vec3 p = source.position;
            Vertex& vertex = vertices.emplace_back();
            vertex.position = transform[0] * p.x + transform[1] * p.y + transform[2] * p.z + transform[3];
            vertex.color = color;
        }
        for (size_t next = 2; next < corners.size(); ++next)
        {
            indices.push_back(m_places[corners[0]]);
            indices.push_back(m_places[corners[mirrored ? next : next - 1]]);
            indices.push_back(m_places[corners[mirrored ? next - 1 : next]]);
        }
    }
}

} // namespace engine
