#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureStore.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine
{

class Backdrop;
class FrameBuilder;

// Draws built frames into the current window. A thrifty one supersamples the backdrop, keeps it between frames, and
// filters the edges of what moves; otherwise the whole scene is multisampled every time.
class Renderer
{
public:
    static bool IsSoftware();

    explicit Renderer(bool thrifty);

    void Draw(const FrameBuilder& frame, glm::ivec2 size);
    // Of the last frame.
    int DrawCalls() const { return m_drawCalls; }
    // What has been drawn and not yet presented.
    std::string ReadPng() const;
    static void Finish();

private:
    struct Targets
    {
        Targets(glm::ivec2 size, bool thrifty);

        RenderTarget scene;
        // One or the other.
        std::optional<RenderTarget> multisampled;
        std::optional<RenderTarget> backdrop;
        uint64_t backdropStamp = 0;
    };

    enum class Pass
    {
        // Hides what is behind it.
        Solid,
        // Is hidden by what is in front of it.
        Translucent,
        // Knows no depth.
        Overlay,
        Replace
    };

    static void Begin(Pass pass);
    void DrawScene(const FrameBuilder& frame);
    void DrawSceneThriftily(const FrameBuilder& frame);
    void KeepBackdrop(const Backdrop& backdrop);
    void DrawBackdrop(const Backdrop& backdrop);
    void DrawMoving(const FrameBuilder& frame, Shaders::Kind solidShader);
    void DrawTriangles(const Geometry& geometry, Pass pass, Shaders::Kind shader, const Mat4& view);
    void DrawQuads(Geometry& geometry, const QuadBatch& batch, Pass pass, const Mat4& view);

    bool m_thrifty;
    // From clip space to the scene's picture. A software window keeps its top row first, and a scene that does the
    // same is copied to it ten times as fast.
    Mat4 m_toScene{1};
    glm::ivec2 m_size{0};
    int m_drawCalls = 0;
    Shaders m_shaders;
    TextureStore m_textures;
    std::optional<Targets> m_targets;

    uint64_t m_backdropMeshStamp = 0;
    Geometry m_sky;
    Geometry m_solidScenery;
    Geometry m_translucentScenery;
    Geometry m_solid;
    Geometry m_translucent;
    Geometry m_sprites;
    Geometry m_patches;
    Geometry m_canvases;
};

} // namespace engine
