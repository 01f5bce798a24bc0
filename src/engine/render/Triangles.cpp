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

void Triangles::AddMesh(const Mesh& mesh, const Mat4& toWorld, const Mat4& view, Color tint, Vec3 sun)
{
    // The cofactors turn normals as the inverse transpose does, and exist even for a mesh that is squashed flat.
    const glm::mat3 axes(toWorld);
    const bool mirrored = glm::determinant(axes) < 0;
    const glm::mat3 turnNormal =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrored ? -1.0f : 1.0f);
    const Mat4 transform = view * toWorld;

    const uint32_t first = VertexCount();
    vertices.resize(first + mesh.vertices.size());
    Vertex* out = vertices.data() + first;
    const Mesh::Vertex* shaded = nullptr;
    Rgba8 color;
    for (const Mesh::Vertex& vertex : mesh.vertices)
    {
        // The corners of a facet follow each other and look the same.
        if (!shaded || shaded->normal != vertex.normal || shaded->color != vertex.color)
        {
            const Vec3 normal = turnNormal * vertex.normal;
            const float length = glm::length(normal);
            color = Rgba8::From(vertex.color * tint * (length > 0 ? Light(normal / length, sun) : Color::White()));
            shaded = &vertex;
        }
        const Vec3 p = vertex.position;
        *out++ = {transform[0] * p.x + transform[1] * p.y + transform[2] * p.z + transform[3], color};
    }

    const size_t firstIndex = indices.size();
    indices.resize(firstIndex + mesh.indices.size());
    const auto added = indices.begin() + static_cast<ptrdiff_t>(firstIndex);
    std::ranges::transform(mesh.indices, added, [first](uint32_t index) { return first + index; });
    if (mirrored)
        for (auto triangle = added; triangle != indices.end(); triangle += 3)
            std::swap(triangle[1], triangle[2]);
}

} // namespace engine
