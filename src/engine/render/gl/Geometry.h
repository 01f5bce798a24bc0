#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine
{

class QuadBatch;
struct Triangles;

// A batch's vertices and indices, where OpenGL can draw them. The buffers last as long as the context.
class Geometry
{
public:
    Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    void Upload(const Triangles& triangles);
    // The indices of its calls follow each other.
    void Upload(const QuadBatch& batch);

    size_t IndexCount() const { return m_indexCount; }
    void Draw(size_t firstIndex, size_t count) const;

private:
    // Uploads the vertices, and makes room for the indices.
    void Fill(const void* vertices, size_t vertexBytes, size_t indexCount);

    GLuint m_layout = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    size_t m_vertexRoom = 0;
    size_t m_indexRoom = 0;
    size_t m_indexCount = 0;
};

} // namespace engine
