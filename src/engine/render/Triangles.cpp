/*
 * Gathers triangles whose colours already include their light. AddMesh first lets AddFacets pick
 * the facets that face the eye, write their indices and list the mesh vertices they use, then
 * moves, lights and appends just those vertices in the listed order. The indices are written
 * before their vertices exist, so nothing may be added to the vertices between the two steps.
 */
#include "engine/render/Triangles.h"

#include "engine/render/Model.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

// On a face turned up these add up to about white.
constexpr Lanes SunLight{0.52f, 0.46f, 0.33f, 0};
constexpr Lanes SkyLight{0.62f, 0.64f, 0.73f, 1};
constexpr Lanes GroundLight{0.44f, 0.39f, 0.50f, 1};

// The last lane of `normal` is its product with the way to the sun.
Lanes Light(Lanes normal)
{
    const Lanes squares = normal * normal;
    const float lengthSquared = squares[0] + squares[1] + squares[2];
    // A normal without length has no direction to light, and dividing by it would fail, so it
    // counts as white.
    if (lengthSquared <= 0)
        return ToLanes(Color::White());
    const Lanes unit = normal / std::sqrt(lengthSquared);
    const Lanes sunlight = SunLight * unit[3];
    // The height of the normal, from -1 to 1, becomes a weight from 0 for ground light to 1 for
    // sky light; a sideways normal gets the average. Lanes of sunlight that are not positive are
    // dropped, so a face turned from the sun is not darkened.
    return GroundLight + (SkyLight - GroundLight) * (unit[1] * 0.5f + 0.5f) + (sunlight > 0 ? sunlight : Lanes{});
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
    const glm::mat3 axes(toWorld);
    const bool mirrored = glm::determinant(axes) < 0;
    // Facets are tested in the mesh's own space, so the eye is taken there. Everywhere needs no
    // inverse, and its product of zero hides nothing.
    const std::span<const uint32_t> used =
        AddFacets(mesh, eye == Everywhere ? eye : glm::inverse(toWorld) * eye, mirrored);

    // The cofactors turn normals as the inverse transpose does, and exist even for a mesh that is squashed flat.
    const auto turnAxis = [&](int a, int b) {
        // Mirroring turns the cofactors round, so their sign is turned back. The last lane carries
        // the product with the sun along, and Light finds it there.
        const Vec3 axis = glm::cross(axes[a], axes[b]) * (mirrored ? -1.0f : 1.0f);
        return ToLanes(Vec4(axis, glm::dot(axis, sun)));
    };
    const Lanes turn[] = {turnAxis(1, 2), turnAxis(2, 0), turnAxis(0, 1)};
    const Mat4 transform = view * toWorld;
    const Lanes move[] = {ToLanes(transform[0]), ToLanes(transform[1]), ToLanes(transform[2]), ToLanes(transform[3])};

    vertices.resize(vertices.size() + used.size());
    auto vertex = vertices.end() - std::ssize(used);
    for (const uint32_t corner : used)
    {
        const auto& [p, n, color] = mesh.vertices[corner];
        const Lanes position = move[0] * p.x + move[1] * p.y + move[2] * p.z + move[3];
        const Lanes light = Light(turn[0] * n.x + turn[1] * n.y + turn[2] * n.z);
        *vertex++ = {std::bit_cast<Vec4>(position), Rgba8::From(ToLanes(color) * ToLanes(tint) * light)};
    }
}

// Runs over every dragon in every frame, so room is made once and the inner loops do not branch.
std::span<const uint32_t> Triangles::AddFacets(const Mesh& mesh, Vec4 viewer, bool mirrored)
{
    constexpr uint32_t Nowhere = UINT32_MAX;
    m_places.assign(mesh.vertices.size(), Nowhere);
    // One slot to spare: `place` writes before it knows whether a corner is new, so a repeat after
    // every vertex is in use still needs somewhere to go.
    m_used.resize(mesh.vertices.size() + 1);
    const uint32_t first = VertexCount();
    uint32_t usedCount = 0;
    const auto place = [&](uint32_t corner) {
        const bool isNew = m_places[corner] == Nowhere;
        m_used[usedCount] = corner;
        // Nowhere is the largest value, so a new corner takes the next place and a known one keeps
        // its own. With `first` at 10, corners 7, 4, 7 get 10, 11, 10.
        m_places[corner] = std::min(m_places[corner], first + usedCount);
        usedCount += isNew;
        return m_places[corner];
    };

    size_t end = indices.size();
    // A facet of n corners fans into n - 2 triangles, so one of 4 takes 6 indices. What hidden
    // facets leave over is cut off at the end.
    indices.resize(end + 3 * (mesh.corners.size() - 2 * mesh.facets.size()));
    for (const Mesh::Facet& facet : mesh.facets)
    {
        if (glm::dot(facet.plane, viewer) < 0)
            continue;
        const auto corners = mesh.Corners(facet);
        const uint32_t hub = place(corners[0]);
        uint32_t previous = place(corners[1]);
        for (const uint32_t corner : corners.subspan(2))
        {
            const uint32_t next = place(corner);
            indices[end] = hub;
            // A mirrored mesh swaps the last two indices of each triangle, which keeps its winding
            // as it was.
            indices[end + 1 + mirrored] = previous;
            indices[end + 2 - mirrored] = next;
            end += 3;
            previous = next;
        }
    }
    indices.resize(end);
    // This views m_used, so it holds only until the next mesh is added.
    return std::span(m_used).first(usedCount);
}

} // namespace engine
