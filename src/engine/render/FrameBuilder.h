#pragma once

#include "engine/render/Backdrop.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/ScreenGrid.h"
#include "engine/render/Triangles.h"

#include <vector>

namespace engine
{

class Camera;
class Line;
class MeshRenderer;

// Turns the World into the few batches of one frame. It needs no window, and reuses its memory.
class FrameBuilder
{
public:
    void Build();

    // Without a camera there are only the canvases.
    bool HasScene() const { return m_hasScene; }
    const Backdrop& GetBackdrop() const { return m_backdrop; }
    // The rest is in clip space, and in the order of drawing.
    const Triangles& Solid() const { return m_solid; }
    const Triangles& Translucent() const { return m_translucent; }
    const QuadBatch& Sprites() const { return m_sprites; }
    // Rectangles that cover all of Solid without overlapping.
    const Triangles& SolidPatches() const { return m_patches; }
    const QuadBatch& Canvases() const { return m_canvases; }

private:
    struct Deferred
    {
        int order;
        float nearness;
        size_t sequence;
        const MeshRenderer* renderer;

        friend auto operator<=>(const Deferred&, const Deferred&) = default;
    };

    void BuildScene(const Camera& camera, Vec2 screenSize);
    void AddModels(const Camera& camera, Vec3 sun, Vec2 screenSize);
    void AddLine(const Line& line, Vec3 viewDirection);
    void AddPatches();
    void AddCanvases(const Camera* camera, Vec2 screenSize);

    bool m_hasScene = false;
    Backdrop m_backdrop;
    Triangles m_solid;
    Triangles m_translucent;
    Triangles m_patches;
    QuadBatch m_sprites;
    QuadBatch m_canvases;
    ScreenGrid m_solidCover;
    std::vector<Deferred> m_deferred;
};

} // namespace engine
