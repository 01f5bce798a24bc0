/*
 * Copies vertices and indices into two buffers and draws ranges of them. Fill binds the layout and
 * both buffers, and the rest of each Upload relies on those bindings to write the indices and
 * describe the attributes. Position and colour have the same locations for triangles and quads, so
 * one shader can draw both; quads add two more.
 */
#include "engine/render/gl/Geometry.h"

#include "engine/render/QuadBatch.h"
#include "engine/render/Triangles.h"

namespace engine
{
namespace
{

// OpenGL takes a place in a buffer as if it were an address.
const void* Offset(size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

template <class Vertex>
void Attribute(GLuint location, GLint count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalised, so a colour byte of 255 arrives as 1. The attribute
    // remembers the array buffer bound at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

// Empties the buffer. Its size changes seldom, so that the driver can use the same memory again.
void MakeRoom(GLenum target, GLuint buffer, size_t& room, size_t bytes)
{
    // Room grows by an eighth more than is needed: 800 bytes get 900, which then serves sizes from
    // 225 to 900.
    if (bytes > room || bytes < room / 4)
        room = bytes + bytes / 8;
    glBindBuffer(target, buffer);
    // Fresh storage spares the driver from waiting for draws that still read the old contents.
    glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_STREAM_DRAW);
}

void WriteIndices(size_t first, const std::vector<uint32_t>& indices)
{
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(uint32_t)),
                    static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data());
}

} // namespace

Geometry::Geometry()
{
    glGenVertexArrays(1, &m_layout);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
}

void Geometry::Fill(const void* vertices, size_t vertexBytes, size_t indexCount)
{
    m_indexCount = indexCount;
    // The layout records which index buffer is bound, so it must be bound first, or another
    // geometry's layout would take this one's indices.
    glBindVertexArray(m_layout);
    MakeRoom(GL_ARRAY_BUFFER, m_vertices, m_vertexRoom, vertexBytes);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices);
    MakeRoom(GL_ELEMENT_ARRAY_BUFFER, m_indices, m_indexRoom, indexCount * sizeof(uint32_t));
}

void Geometry::Upload(const Triangles& triangles)
{
    using Vertex = Triangles::Vertex;
    Fill(triangles.vertices.data(), triangles.vertices.size() * sizeof(Vertex), triangles.indices.size());
    WriteIndices(0, triangles.indices);
    Attribute<Vertex>(0, 4, GL_FLOAT, offsetof(Vertex, position));
    Attribute<Vertex>(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Geometry::Upload(const QuadBatch& batch)
{
    using Vertex = QuadBatch::Vertex;
    size_t indexCount = 0;
    for (const QuadBatch::Call& call : batch.Calls())
        indexCount += call.indices.size();
    Fill(batch.Vertices().data(), batch.Vertices().size() * sizeof(Vertex), indexCount);

    size_t first = 0;
    for (const QuadBatch::Call& call : batch.Calls())
    {
        // `first` counts indices, not bytes. Calls of 6, 12 and 6 indices start at 0, 6 and 18,
        // and whoever draws must add up the same way.
        WriteIndices(first, call.indices);
        first += call.indices.size();
    }
    Attribute<Vertex>(0, 4, GL_FLOAT, offsetof(Vertex, position));
    Attribute<Vertex>(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Attribute<Vertex>(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute<Vertex>(3, 1, GL_FLOAT, offsetof(Vertex, grey));
}

void Geometry::Draw(size_t firstIndex, size_t count) const
{
    glBindVertexArray(m_layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, Offset(firstIndex * sizeof(uint32_t)));
}

} // namespace engine
